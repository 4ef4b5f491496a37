#include "exitcodechannel.h"

#include "descriptor.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int lowByte = 0xff;
constexpr int longestCode = 32; // a signed 64-bit number in decimal and more

} // namespace

ExitCodeChannel::ExitCodeChannel()
{
    QByteArray pattern =
        QFile::encodeName(QDir::tempPath() + QStringLiteral("/quorvel-exit-XXXXXX"));
    const Descriptor file(::mkstemp(pattern.data()));
    if (file.isOpen())
        path = pattern;
}

ExitCodeChannel::~ExitCodeChannel()
{
    if (!path.isEmpty())
        ::unlink(path.constData());
}

QString ExitCodeChannel::file() const
{
    return QFile::decodeName(path);
}

int ExitCodeChannel::wholeCode(int exitStatus) const
{
    const Descriptor file(path.isEmpty() ? -1 : ::open(path.constData(), O_RDONLY | O_CLOEXEC));
    char text[longestCode + 1] = {};
    const ssize_t length = file.isOpen() ? ::read(file.get(), text, longestCode) : -1;
    bool number = false;
    const int code = QByteArray(text, int(qMax<ssize_t>(length, 0))).trimmed().toInt(&number);
    return number && (code & lowByte) == exitStatus ? code : exitStatus;
}

void ExitCodeChannel::leave(int exitCode)
{
    const QByteArray target = qgetenv(variable);
    if (target.isEmpty())
        return;
    const Descriptor file(::open(target.constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC));
    const QByteArray text = QByteArray::number(exitCode) + '\n';
    // What cannot be written leaves the parent the low byte.
    if (file.isOpen()) {
        const ssize_t written = ::write(file.get(), text.constData(), size_t(text.size()));
        Q_UNUSED(written)
    }
}

QByteArrayList ExitCodeChannel::environmentFor(const QString &childFile)
{
    const QByteArray prefix = QByteArray(variable) + '=';
    QByteArrayList entries;
    for (char **entry = environ; *entry; ++entry) {
        if (!QByteArray(*entry).startsWith(prefix))
            entries.append(*entry);
    }
    if (!childFile.isEmpty())
        entries.append(prefix + QFile::encodeName(childFile));
    return entries;
}
