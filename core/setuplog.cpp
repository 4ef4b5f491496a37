/*
 * Writes time-stamped lines to one log file shared by the whole process, under a mutex, and drops
 * them while no file is open.
 */
#include "setuplog.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace SetupLog {

namespace {

// The window's thread and a worker both write.
QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

QFile &logFile()
{
    static QFile file;
    return file;
}

} // namespace

bool open(const QString &file)
{
    const QMutexLocker locked(&lock());
    // A second open has to close the earlier file before the name can change.
    logFile().close();
    logFile().setFileName(file);
    return logFile().open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void write(const QString &line)
{
    const QMutexLocker locked(&lock());
    if (!logFile().isOpen())
        return;
    logFile().write((QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ')
                     + line + QLatin1Char('\n'))
                        .toUtf8());
    // Flushed per line, so the log is current if the process ends abruptly.
    logFile().flush();
}

} // namespace SetupLog
