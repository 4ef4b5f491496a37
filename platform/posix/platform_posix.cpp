#include "descriptor.h"
#include "emulatedhost.h"
#include "plainfile.h"
#include "platform/platform.h"
#include "platform/systemcalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool copyAll(QFile *reader, QFile *writer)
{
    QByteArray buffer(1 << 17, Qt::Uninitialized);
    for (;;) {
        const qint64 read = reader->read(buffer.data(), buffer.size());
        if (read <= 0)
            return read == 0 && writer->flush();
        if (writer->write(buffer.constData(), read) != read)
            return false;
    }
}

// A rename or a new name is on the disk once its folder is.
bool syncFolderOf(const QString &path)
{
    const Descriptor folder(::open(QFile::encodeName(QFileInfo(path).path()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.isOpen() && ::fsync(folder.get()) == 0;
}

// Windows decides by the extension what runs.
mode_t writableMode(const QString &path)
{
    const bool program = path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
    const mode_t readWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    const mode_t run = S_IXUSR | S_IXGRP | S_IXOTH;
    return program ? readWrite | run : readWrite;
}

bool writeAll(int into, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(into, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

} // namespace

namespace Platform {

namespace System {

bool isUserAnAdmin()
{
    return geteuid() == 0;
}

bool isSystemAccount()
{
    return EmulatedHost::isSystemAccount();
}

// The system account's window station is session 0's, which no user sees.
bool hasVisibleDesktop()
{
    return !EmulatedHost::isSystemAccount();
}

int windowsVersion()
{
    return QSysInfo::WV_WINDOWS10;
}

int nativeProcessorArchitecture()
{
    const QString cpu = QSysInfo::currentCpuArchitecture();
    if (cpu == QLatin1String("x86_64"))
        return Platform::ProcessorArchitecture::Amd64;
    if (cpu == QLatin1String("i386") || cpu == QLatin1String("i686"))
        return Platform::ProcessorArchitecture::X86;
    if (cpu == QLatin1String("ia64"))
        return Platform::ProcessorArchitecture::Ia64;
    if (cpu == QLatin1String("arm64"))
        return Platform::ProcessorArchitecture::Arm64;
    if (cpu == QLatin1String("arm"))
        return Platform::ProcessorArchitecture::Arm;
    return Platform::ProcessorArchitecture::Unknown;
}

void sleep(unsigned long milliseconds)
{
    QThread::msleep(milliseconds);
}

// As QProcess::execute, but a command still running at the bound is ended:
// a QProcess cannot let its child go.
int executeCommand(const QString &commandLine, unsigned long timeoutMs)
{
    QStringList arguments = EmulatedHost::resolveCommandLine(commandLine);
    if (arguments.isEmpty())
        return -2;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(arguments.takeFirst(), arguments);
    if (!process.waitForStarted())
        return -2;
    if (!process.waitForFinished(int(timeoutMs))) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void launchApplication(const QString &commandLine)
{
    QStringList arguments = EmulatedHost::resolveCommandLine(commandLine);
    if (!arguments.isEmpty())
        QProcess::startDetached(arguments.takeFirst(), arguments);
}

qint64 freeSpace(const QString &path)
{
    const QStorageInfo volume(path);
    return volume.isValid() ? volume.bytesAvailable() : -1;
}

// The mode is set through the new descriptor, past the umask.
bool fillNewFile(const QString &path, const std::function<bool(const WritePiece &)> &fill)
{
    const QByteArray name = QFile::encodeName(path);
    const Descriptor into(
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!into.isOpen())
        return false;
    const int file = into.get();
    const bool filled = ::fchmod(file, writableMode(path)) == 0
        && fill([file](const char *data, size_t size) { return writeAll(file, data, size); });
    if (!filled)
        ::unlink(name.constData());
    return filled;
}

bool appendThrough(const QString &path, const QByteArray &bytes, qint64 end)
{
    const Descriptor file(::open(QFile::encodeName(path).constData(),
                                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.isOpen() || ::lseek(file.get(), 0, SEEK_END) < end)
        return false;
    if (::ftruncate(file.get(), end) == 0
        && writeAll(file.get(), bytes.constData(), size_t(bytes.size())) && ::fsync(file.get()) == 0
        && syncFolderOf(path))
        return true;
    if (::ftruncate(file.get(), end) == 0)
        ::fsync(file.get());
    return false;
}

} // namespace System

// One syncfs for the whole volume costs less than an fsync per file, and
// promises the same.
bool flushToDisk(const QStringList &files)
{
    for (const QString &file : files) {
        const Descriptor folder(::open(QFile::encodeName(QFileInfo(file).path()).constData(),
                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.isOpen())
            return ::syncfs(folder.get()) == 0;
    }
    return true;
}

// Linux never looks for a program's libraries in its own folder.
void restrictLibrarySearchToSystemFolder() { }

bool programFilesFolder(QString *folder)
{
    *folder = EmulatedHost::programFilesFolder();
    return true;
}

QString desktopFolder()
{
    return EmulatedHost::desktopFolder();
}

QString commonDesktopFolder()
{
    return EmulatedHost::commonDesktopFolder();
}

QString commonProgramsFolder()
{
    return EmulatedHost::commonProgramsFolder();
}

// Walks from "/" one folder at a time, never through a link.
bool openLogFile(const QString &path, QFile *file)
{
    const QString native = QDir::cleanPath(EmulatedHost::toNativePath(path));
    if (!native.startsWith(QLatin1Char('/')))
        return false;
    const QStringList names = native.mid(1).split(QLatin1Char('/'));
    int folder = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; folder >= 0 && i + 1 < names.size(); ++i) {
        const int inner = ::openat(folder, QFile::encodeName(names.at(i)).constData(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = inner;
    }
    if (folder < 0)
        return false;
    const QByteArray name = QFile::encodeName(names.last());
    int log = ::openat(folder, name.constData(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (log < 0 && errno == EEXIST) {
        log = ::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat status = {};
        const bool plain = log >= 0 && ::fstat(log, &status) == 0 && S_ISREG(status.st_mode)
            && status.st_nlink == 1 && status.st_uid == 0 && ::ftruncate(log, 0) == 0;
        if (!plain && log >= 0) {
            ::close(log);
            log = -1;
        }
    }
    ::close(folder);
    return log >= 0
        && file->open(log, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle);
}

QStringList userProfileDesktops()
{
    QStringList desktops;
    const QDir profiles(EmulatedHost::userProfilesFolder());
    for (const QString &user : profiles.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (user != QLatin1String("Public") && user != QLatin1String("Default"))
            desktops << profiles.filePath(user) + QStringLiteral("/Desktop");
    }
    return desktops;
}

QString makePrivateTempFolder()
{
    const QString parent = EmulatedHost::systemTempFolder();
    QDir().mkpath(parent);
    // Mode 0700: only the administrator, the emulated host's root, can open it.
    QByteArray pattern = QFile::encodeName(parent + QStringLiteral("/QuorvelKeelviewSetup-XXXXXX"));
    return ::mkdtemp(pattern.data()) ? QFile::decodeName(pattern) : QString();
}

void holdRunningProgramFile()
{
    const QString program = QCoreApplication::applicationFilePath();
    const QString hostRoot = EmulatedHost::root();
    if (!hostRoot.isEmpty() && program.startsWith(hostRoot + QLatin1Char('/')))
        EmulatedHost::markInUse(program, ::getpid());
}

bool deleteFile(const QString &path)
{
    // As on Windows: never a folder, and a read-only file refuses to go even
    // for an administrator. A link goes as a link.
    const QFileInfo info(path);
    if (!info.isSymLink()) {
        if (!info.exists() || info.isDir() || !(info.permissions() & QFileDevice::WriteOwner))
            return false;
    }
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0
        && EmulatedHost::filesInUse().contains({status.st_dev, status.st_ino}))
        return false;
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

namespace {

// One claim per host: a process that changes hosts, as tests do, claims anew.
QHash<QString, int> &heldLocks()
{
    static QHash<QString, int> held;
    return held;
}

} // namespace

// A lock file below the host root, held by an advisory lock that ends with
// the process: whatever the file holds, or whatever stands in its place, only
// a live setup holding the lock counts.
bool claimSingleSetup()
{
    QHash<QString, int> &held = heldLocks();
    const QString lockFile = EmulatedHost::setupLockFile();
    if (held.contains(lockFile))
        return true;
    QDir().mkpath(QFileInfo(lockFile).path());
    const QByteArray path = QFile::encodeName(lockFile);
    int lock = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock < 0) {
        removeTree(lockFile, [](const QString &) { return false; });
        lock = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (lock < 0)
        return false;
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        return false;
    }
    held.insert(lockFile, lock);
    return true;
}

void releaseSingleSetup()
{
    QHash<QString, int> &held = heldLocks();
    const auto lock = held.find(EmulatedHost::setupLockFile());
    if (lock == held.end())
        return;
    ::close(*lock);
    held.erase(lock);
}

// Another process's window is the window manager's to raise, which the
// emulated host does not stand in for.
bool raiseRunningSetup()
{
    return false;
}

bool deleteAtRestart(const QString &path)
{
    return EmulatedHost::scheduleDeletion(path);
}

bool copyFile(const QString &source, const QString &destination)
{
    const Descriptor from(
        PlainFile::open(AT_FDCWD, QFile::encodeName(source).constData(), O_RDONLY));
    if (!from.isOpen())
        return false;
    const QByteArray to = QFile::encodeName(destination);
    const Descriptor into(
        ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!into.isOpen())
        return false;
    QFile reader;
    QFile writer;
    const bool copied = reader.open(from.get(), QIODevice::ReadOnly)
        && writer.open(into.get(), QIODevice::WriteOnly) && copyAll(&reader, &writer);
    if (!copied)
        ::unlink(to.constData());
    return copied;
}

bool makeWritable(const QString &path)
{
    const Descriptor file(PlainFile::open(AT_FDCWD, QFile::encodeName(path).constData(), O_RDONLY));
    return file.isOpen() && ::fchmod(file.get(), writableMode(path)) == 0;
}

bool moveEntry(const QString &from, const QString &to)
{
    if (EmulatedHost::holdsFileInUse(from))
        return false;
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                    QFile::encodeName(to).constData(), RENAME_NOREPLACE)
        != 0)
        return false;
    // Done either way: a folder that cannot be synced has the new name all the same.
    syncFolderOf(from);
    syncFolderOf(to);
    return true;
}

bool endProgramsRunningFrom(const QString &folder)
{
    return EmulatedHost::endProgramsRunningFrom(folder);
}

QByteArray readPlainFile(const QString &path)
{
    QFile file;
    const Descriptor plain(
        PlainFile::open(AT_FDCWD, QFile::encodeName(path).constData(), O_RDONLY));
    if (!plain.isOpen() || !file.open(plain.get(), QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The emulated shell link is a symbolic link: its target is all there is to it.
// A link here is a symbolic link; a plain file at a link's name, which Windows
// would save as its bytes, is saved behind a NUL, which no link's target holds.
QByteArray saveShellLink(const QString &linkFile)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length =
        ::readlink(QFile::encodeName(linkFile).constData(), target.data(), size_t(target.size()));
    if (length > 0)
        return target.left(int(length));
    const QByteArray bytes = readPlainFile(linkFile);
    return bytes.isEmpty() ? QByteArray() : '\0' + bytes;
}

bool restoreShellLink(const QString &linkFile, const QByteArray &saved)
{
    if (saved.startsWith('\0'))
        return fillNewFile(linkFile, [&saved](const WritePiece &write) {
            return write(saved.constData() + 1, size_t(saved.size() - 1));
        });
    return !saved.isEmpty()
        && ::symlink(saved.constData(), QFile::encodeName(linkFile).constData()) == 0;
}

bool createShellLink(const QString &target, const QString &linkFile)
{
    const QFileInfo existing(linkFile);
    if (existing.isSymLink() || existing.isFile())
        QFile::remove(linkFile);
    return QFile::link(EmulatedHost::toNativePath(target), linkFile);
}

} // namespace Platform
