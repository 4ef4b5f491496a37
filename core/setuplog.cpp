/*
 * Appends time-stamped UTF-8 lines to one log file shared by the whole process; every function
 * takes the same mutex, and write drops its line while no file is open.
 */
#include "setuplog.h"

#include "platform/platform.h"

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
    // A second open lets go of the earlier file first.
    logFile().close();
    return Platform::openLogFile(file, &logFile());
}

void write(const QString &line)
{
    const QMutexLocker locked(&lock());
    if (!logFile().isOpen())
        return;
    logFile().write((QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ')
                     + line + QLatin1Char('\n'))
                        .toUtf8());
    // Flushed after each line, so a run that ends abruptly keeps its last steps.
    logFile().flush();
}

bool isOpen()
{
    const QMutexLocker locked(&lock());
    return logFile().isOpen();
}

} // namespace SetupLog
