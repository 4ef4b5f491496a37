#include "platform/platform.h"
#include "platform/systemcalls.h"
#include "platform/windows/win32.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace Platform {

void restrictLibrarySearchToSystemFolder()
{
    Win32::restrictDllSearchToSystemFolder();
}

bool programFilesFolder(QString *folder)
{
    std::wstring path;
    // On failure the caller's folder is left as it was.
    if (!Win32::programFilesFolder(path))
        return false;
    *folder = QString::fromStdWString(path);
    return true;
}

int usableProcessors()
{
    return Win32::usableProcessors();
}

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

bool deleteFile(const QString &path)
{
    return Win32::deleteFile(QDir::toNativeSeparators(path).toStdWString());
}

bool openLogFile(const QString &path, QFile *file)
{
    const auto handle = reinterpret_cast<intptr_t>(
        Win32::openLogFile(QDir::toNativeSeparators(path).toStdWString()));
    if (handle == intptr_t(-1))
        return false;
    const int descriptor = _open_osfhandle(handle, _O_WRONLY);
    if (descriptor < 0) {
        CloseHandle(reinterpret_cast<HANDLE>(handle));
        return false;
    }
    return file->open(descriptor, QIODevice::WriteOnly | QIODevice::Text,
                      QFileDevice::AutoCloseHandle);
}

QStringList userProfileDesktops()
{
    QStringList desktops;
    for (const std::wstring &profile : Win32::userProfileFolders())
        desktops << QDir::fromNativeSeparators(QString::fromStdWString(profile))
                + QStringLiteral("/Desktop");
    return desktops;
}

QString makePrivateTempFolder()
{
    std::wstring folder;
    return Win32::makePrivateTempFolder(folder)
        ? QDir::fromNativeSeparators(QString::fromStdWString(folder))
        : QString();
}

// Windows does it itself.
void holdRunningProgramFile() { }

// Windows hands a parent the whole code.
int handOverExitCode(int exitCode)
{
    return exitCode;
}

QString commonDesktopFolder()
{
    return QDir::fromNativeSeparators(QString::fromStdWString(Win32::commonDesktopFolder()));
}

QString commonProgramsFolder()
{
    return QDir::fromNativeSeparators(QString::fromStdWString(Win32::commonProgramsFolder()));
}

bool claimSingleSetup()
{
    // Copies of the setup exclude each other only while they ask for the same name, so a changed
    // name would let an old and a new one run together.
    return Win32::claimSingleInstance(L"QuorVelKeelviewSetup");
}

void releaseSingleSetup()
{
    Win32::releaseSingleInstance();
}

bool raiseRunningSetup()
{
    return Win32::raiseOtherInstance();
}

bool deleteAtRestart(const QString &path)
{
    return Win32::deleteAtRestart(QDir::toNativeSeparators(path).toStdWString());
}

bool copyFile(const QString &source, const QString &destination)
{
    return Win32::copyPlainFile(QDir::toNativeSeparators(source).toStdWString(),
                                QDir::toNativeSeparators(destination).toStdWString());
}

// Clears the read-only attribute that a copy out of the archive carries.
bool makeWritable(const QString &path)
{
    return Win32::makeWritable(QDir::toNativeSeparators(path).toStdWString());
}

QStringList removeTree(const QString &folder, const std::function<bool(const QString &)> &keep)
{
    // The walk deals in native paths while keep expects Qt's separators, so each path is turned
    // back before keep is asked. Holding keep by reference is enough, as the walk is over before
    // this function returns.
    const auto keepNative = [&keep](const std::wstring &path) {
        return keep(QDir::fromNativeSeparators(QString::fromStdWString(path)));
    };
    QStringList left;
    for (const std::wstring &path :
         Win32::removeTree(QDir::toNativeSeparators(folder).toStdWString(), keepNative))
        left.append(QDir::fromNativeSeparators(QString::fromStdWString(path)));
    return left;
}

bool moveEntry(const QString &from, const QString &to)
{
    return Win32::moveEntry(QDir::toNativeSeparators(from).toStdWString(),
                            QDir::toNativeSeparators(to).toStdWString());
}

// Qt's calls are the system's own here.
bool makeFolder(const QString &path)
{
    return QDir().mkpath(path);
}

bool removeEmptyFolder(const QString &path)
{
    return QDir().rmdir(path);
}

bool endProgramsRunningFrom(const QString &folder, const QString &spared)
{
    return Win32::endProgramsRunningFrom(QDir::toNativeSeparators(folder).toStdWString(),
                                         spared.toStdWString());
}

QByteArray readPlainFile(const QString &path)
{
    const std::vector<unsigned char> bytes =
        Win32::readPlainFile(QDir::toNativeSeparators(path).toStdWString());
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

QByteArray saveShellLink(const QString &linkFile)
{
    return readPlainFile(linkFile);
}

bool restoreShellLink(const QString &linkFile, const QByteArray &saved)
{
    // Empty means nothing was saved, and writing it would leave an empty file posing as a link.
    // writeNewFile replaces nothing, so whatever stands at linkFile must be gone first.
    return !saved.isEmpty()
        && Win32::writeNewFile(QDir::toNativeSeparators(linkFile).toStdWString(),
                               std::vector<unsigned char>(saved.begin(), saved.end()));
}

bool createShellLink(const QString &target, const QString &linkFile)
{
    return Win32::createShellLink(QDir::toNativeSeparators(target).toStdWString(),
                                  QDir::toNativeSeparators(linkFile).toStdWString());
}

bool flushToDisk(const QStringList &files)
{
    std::vector<std::wstring> paths;
    for (const QString &file : files)
        paths.push_back(QDir::toNativeSeparators(file).toStdWString());
    return Win32::flushToDisk(paths);
}

namespace System {

bool isUserAnAdmin()
{
    return Win32::isUserAnAdmin();
}

bool isSystemAccount()
{
    return Win32::isSystemAccount();
}

bool hasVisibleDesktop()
{
    return Win32::hasVisibleWindowStation();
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
    // The non-const data() detaches the copy from commandLine, so writes into the buffer never
    // reach the caller's bytes.
    return Win32::runHiddenCommand(writable.data());
}

int runHiddenCommandToEnd(const QByteArray &commandLine, unsigned long timeoutMs)
{
    QByteArray writable = commandLine;
    return Win32::runHiddenCommandToEnd(writable.data(), timeoutMs);
}

int executeCommand(const QString &commandLine, unsigned long timeoutMs)
{
    return Win32::executeCommand(commandLine.toStdWString(), timeoutMs);
}

void launchApplication(const QString &commandLine)
{
    // The hook has no result, so a failed start goes unreported.
    Win32::launchProcess(commandLine.toStdWString());
}

// Not QStorageInfo, which would bring in the network provider's DLL.
qint64 freeSpace(const QString &path)
{
    return Win32::freeSpace(QDir::toNativeSeparators(path).toStdWString());
}

// A new file has no attributes to clear.
bool fillNewFile(const QString &path, const std::function<bool(const WritePiece &)> &fill)
{
    return Win32::writeNewFileInPieces(QDir::toNativeSeparators(path).toStdWString(), fill);
}

bool appendThrough(const QString &path, const QByteArray &bytes, qint64 end)
{
    return Win32::appendThrough(QDir::toNativeSeparators(path).toStdWString(),
                                std::vector<unsigned char>(bytes.begin(), bytes.end()), end);
}

} // namespace System

} // namespace Platform
