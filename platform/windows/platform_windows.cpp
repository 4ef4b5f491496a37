#include "platform/platform.h"
#include "platform/systemcalls.h"
#include "platform/windows/win32.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

namespace Platform {

void restrictLibrarySearchToSystemFolder()
{
    Win32::restrictDllSearchToSystemFolder();
}

bool programFilesFolder(QString *folder)
{
    std::wstring path;
    if (!Win32::programFilesFolder(path))
        return false;
    *folder = QString::fromStdWString(path);
    return true;
}

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

bool deleteFile(const QString &path)
{
    return Win32::deleteFile(QDir::toNativeSeparators(path).toStdWString());
}

bool claimSingleSetup()
{
    return Win32::claimSingleInstance(L"Global\\QuorVelKeelviewSetup");
}

void raiseRunningSetup()
{
    Win32::raiseOtherInstance();
}

bool deleteAtRestart(const QString &path)
{
    return Win32::deleteAtRestart(QDir::toNativeSeparators(path).toStdWString());
}

// Clears the read-only attribute that a copy out of the archive carries.
bool makeWritable(const QString &path)
{
    return QFile::setPermissions(path, QFileDevice::WriteUser);
}

bool createShellLink(const QString &target, const QString &linkFile)
{
    return Win32::createShellLink(QDir::toNativeSeparators(target).toStdWString(),
                                  QDir::toNativeSeparators(linkFile).toStdWString());
}

namespace System {

bool isUserAnAdmin()
{
    return Win32::isUserAnAdmin();
}

int windowsVersion()
{
    return QSysInfo::WindowsVersion;
}

int nativeProcessorArchitecture()
{
    return Win32::nativeProcessorArchitecture();
}

void sleep(unsigned long milliseconds)
{
    Win32::sleepMs(milliseconds);
}

int runHiddenCommand(const QByteArray &commandLine)
{
    QByteArray writable = commandLine; // process creation may write into its buffer
    return Win32::runHiddenCommand(writable.data());
}

int executeCommand(const QString &commandLine, unsigned long timeoutMs)
{
    return Win32::executeCommand(commandLine.toStdWString(), timeoutMs);
}

void launchApplication(const QString &commandLine)
{
    Win32::launchProcess(commandLine.toStdWString());
}

} // namespace System

} // namespace Platform
