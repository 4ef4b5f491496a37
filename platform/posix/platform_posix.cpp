#include "emulatedhost.h"
#include "platform/platform.h"
#include "platform/systemcalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <unistd.h>

namespace Platform {

namespace System {

bool isUserAnAdmin()
{
    return geteuid() == 0;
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

} // namespace System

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

bool deleteFile(const QString &path)
{
    // As on Windows: never a folder, and a read-only file refuses to go even
    // for an administrator. A link goes as a link.
    const QFileInfo info(path);
    if (!info.isSymLink()) {
        if (!info.exists() || info.isDir() || !(info.permissions() & QFileDevice::WriteOwner))
            return false;
    }
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

// A lock file below the host root; a lock whose process has ended is stale.
bool claimSingleSetup()
{
    static QLockFile lock(EmulatedHost::setupLockFile());
    QDir().mkpath(QFileInfo(EmulatedHost::setupLockFile()).path());
    lock.setStaleLockTime(0);
    return lock.isLocked() || lock.tryLock(0) || lock.error() != QLockFile::LockFailedError;
}

// Another process's window is the window manager's to raise, which the
// emulated host does not stand in for.
void raiseRunningSetup() { }

bool deleteAtRestart(const QString &path)
{
    return EmulatedHost::scheduleDeletion(path);
}

bool makeWritable(const QString &path)
{
    // Windows decides by the extension what runs.
    const bool program = path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
    const QFileDevice::Permissions readWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions run =
        QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return QFile::setPermissions(path, program ? readWrite | run : readWrite);
}

bool createShellLink(const QString &target, const QString &linkFile)
{
    const QFileInfo existing(linkFile);
    if (existing.isSymLink() || existing.isFile())
        QFile::remove(linkFile);
    return QFile::link(EmulatedHost::toNativePath(target), linkFile);
}

} // namespace Platform
