#include "descriptor.h"
#include "emulatedhost.h"
#include "exitcodechannel.h"
#include "plainfile.h"
#include "platform/platform.h"
#include "platform/systemcalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Platform::FileOperation;
using Platform::proceeds;

// A rename or a new name is on the disk once its folder is.
bool syncFolderOf(const QString &path)
{
    if (!proceeds(FileOperation::Flush, QFileInfo(path).path()))
        return false;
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

bool writeWhole(int into, const char *data, size_t size)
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

bool writeAll(int into, const char *data, size_t size, const QString &path)
{
    switch (Platform::outcomeOf(FileOperation::Write, path)) {
    case Platform::FileOutcome::Done:
        return writeWhole(into, data, size);
    case Platform::FileOutcome::FailsInPart:
        writeWhole(into, data, size / 2);
        return false;
    case Platform::FileOutcome::Fails:
        return false;
    }
    return false;
}

bool copyAll(int from, int into, const QString &path)
{
    QByteArray buffer(1 << 17, Qt::Uninitialized);
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), size_t(buffer.size()));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return read == 0;
        if (!writeAll(into, buffer.constData(), size_t(read), path))
            return false;
    }
}

int createExclusively(const QString &path)
{
    if (!proceeds(FileOperation::Create, path))
        return -1;
    return ::open(QFile::encodeName(path).constData(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// What a failed copy made goes again.
void unlinkNew(const QString &path)
{
    if (proceeds(FileOperation::Delete, path))
        ::unlink(QFile::encodeName(path).constData());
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
    const ExitCodeChannel channel;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList environment;
    for (const QByteArray &entry : ExitCodeChannel::environmentFor(channel.file()))
        environment.append(QString::fromLocal8Bit(entry));
    process.setEnvironment(environment);
    process.start(arguments.takeFirst(), arguments);
    if (!process.waitForStarted())
        return -2;
    if (!process.waitForFinished(int(timeoutMs))) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? channel.wholeCode(process.exitCode())
                                                        : -1;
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
    const Descriptor into(createExclusively(path));
    if (!into.isOpen())
        return false;
    const int file = into.get();
    // Windows gives the new file its attributes as it makes it: the mode is part of the making.
    const bool filled = ::fchmod(file, writableMode(path)) == 0
        && fill([file, &path](const char *data, size_t size) {
                            return writeAll(file, data, size, path);
                        });
    // Its writing to the disk starts now, beside the files still to come, so
    // that the flush before the commit finds little left to wait for.
    if (filled)
        ::sync_file_range(file, 0, 0, SYNC_FILE_RANGE_WRITE);
    else
        unlinkNew(path);
    return filled;
}

bool appendThrough(const QString &path, const QByteArray &bytes, qint64 end)
{
    if (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path)
        && !proceeds(FileOperation::Create, path))
        return false;
    const Descriptor file(::open(QFile::encodeName(path).constData(),
                                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    const off_t size = file.isOpen() ? ::lseek(file.get(), 0, SEEK_END) : -1;
    if (size < end)
        return false;
    // What lies beyond end is cut off first: no write ever follows a torn one.
    const bool cutBack =
        size == end || (proceeds(FileOperation::Write, path) && ::ftruncate(file.get(), end) == 0);
    if (cutBack && writeAll(file.get(), bytes.constData(), size_t(bytes.size()), path)
        && proceeds(FileOperation::Flush, path) && ::fsync(file.get()) == 0 && syncFolderOf(path))
        return true;
    if (proceeds(FileOperation::Write, path) && ::ftruncate(file.get(), end) == 0
        && proceeds(FileOperation::Flush, path))
        ::fsync(file.get());
    return false;
}

} // namespace System

// One syncfs for each volume the files lie on costs less than an fsync per
// file, and promises the same.
bool flushToDisk(const QStringList &files)
{
    QSet<QString> folders;
    QSet<dev_t> flushed;
    for (const QString &file : files) {
        const QString path = QFileInfo(file).path();
        if (folders.contains(path))
            continue;
        folders.insert(path);
        const Descriptor folder(
            ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat status = {};
        if (!folder.isOpen() || ::fstat(folder.get(), &status) != 0
            || flushed.contains(status.st_dev))
            continue;
        if (!proceeds(FileOperation::Flush, file) || ::syncfs(folder.get()) != 0)
            return false;
        flushed.insert(status.st_dev);
    }
    return true;
}

int usableProcessors()
{
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return std::max(1, QThread::idealThreadCount());
    return std::max(1, CPU_COUNT(&set));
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
    // Mode 0700: only the administrator, the emulated host's root, can open it.
    QByteArray pattern = QFile::encodeName(parent + QStringLiteral("/QuorvelKeelviewSetup-XXXXXX"));
    const bool mayMake =
        makeFolder(parent) && proceeds(FileOperation::MakeFolder, QFile::decodeName(pattern));
    return mayMake && ::mkdtemp(pattern.data()) ? QFile::decodeName(pattern) : QString();
}

void holdRunningProgramFile()
{
    const QString program = QCoreApplication::applicationFilePath();
    const QString hostRoot = EmulatedHost::root();
    if (!hostRoot.isEmpty() && program.startsWith(hostRoot + QLatin1Char('/')))
        EmulatedHost::markInUse(program, ::getpid());
}

int handOverExitCode(int exitCode)
{
    ExitCodeChannel::leave(exitCode);
    return exitCode;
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
    if (!proceeds(FileOperation::Delete, path)
        || ::unlink(QFile::encodeName(path).constData()) != 0)
        return false;
    EmulatedHost::reportDeleted(path);
    return true;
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
    const Descriptor into(createExclusively(destination));
    if (!into.isOpen())
        return false;
    const bool copied = copyAll(from.get(), into.get(), destination);
    if (!copied)
        unlinkNew(destination);
    return copied;
}

bool makeWritable(const QString &path)
{
    const Descriptor file(PlainFile::open(AT_FDCWD, QFile::encodeName(path).constData(), O_RDONLY));
    return file.isOpen() && proceeds(FileOperation::ChangeMode, path)
        && ::fchmod(file.get(), writableMode(path)) == 0;
}

bool moveEntry(const QString &from, const QString &to)
{
    if (EmulatedHost::isHeldOpen(from) || EmulatedHost::holdsFileInUse(from)
        || !proceeds(FileOperation::Rename, from))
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

bool makeFolder(const QString &path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder && !makeFolder(parent))
        return false;
    return proceeds(FileOperation::MakeFolder, folder)
        && (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0 || errno == EEXIST);
}

bool removeEmptyFolder(const QString &path)
{
    return proceeds(FileOperation::RemoveFolder, path)
        && ::rmdir(QFile::encodeName(path).constData()) == 0;
}

bool endProgramsRunningFrom(const QString &folder, const QString &spared)
{
    return EmulatedHost::endProgramsRunningFrom(folder, spared);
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
    return !saved.isEmpty() && proceeds(FileOperation::Create, linkFile)
        && ::symlink(saved.constData(), QFile::encodeName(linkFile).constData()) == 0;
}

bool createShellLink(const QString &target, const QString &linkFile)
{
    const QFileInfo existing(linkFile);
    if (existing.isSymLink() || existing.isFile()) {
        if (proceeds(FileOperation::Delete, linkFile))
            QFile::remove(linkFile);
    }
    return proceeds(FileOperation::Create, linkFile)
        && QFile::link(EmulatedHost::toNativePath(target), linkFile);
}

} // namespace Platform
