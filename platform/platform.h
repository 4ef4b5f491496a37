#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QFile;

// The only door to the operating system. The logic asks for what it needs by
// name; which system answers is decided by what the build links
// (platform/windows/ or the emulated host in platform/posix/).
namespace Platform {

// Lets the process load DLLs from the system folder only, so that none planted beside the
// program (its download folder, say) runs with its rights. Called before anything else.
void restrictLibrarySearchToSystemFolder();

// Facts about the machine.
bool isUserAnAdmin();
int windowsVersion(); // a QSysInfo::WinVersion value
int nativeProcessorArchitecture(); // wProcessorArchitecture of GetNativeSystemInfo
QString userLocaleName(); // the user's locale, such as "de_AT"
// The processors this process may run on, at least one: fewer than the
// machine's where it is pinned to some of them.
int usableProcessors();

// The values of wProcessorArchitecture that the setup tells apart.
namespace ProcessorArchitecture {
enum : int { X86 = 0, Arm = 5, Ia64 = 6, Amd64 = 9, Arm64 = 12, Unknown = 0xffff };
}

// The program-files folder a 32-bit program sees, with native separators.
// False when the system cannot tell.
bool programFilesFolder(QString *folder);
QString desktopFolder(); // "/" separators
// The desktop that every user sees, "/" separators.
QString commonDesktopFolder();
// The programs folder of the Start menu that every user sees, "/" separators.
QString commonProgramsFolder();
// The desktop of every user profile that the system lists, "/" separators.
QStringList userProfileDesktops();
// True for a run under the system's own account (LocalSystem), as deployment
// tools start setups: it has no interactive user, and so no desktop anyone sees.
bool isSystemAccount();
// False when nobody can see the program's windows: it runs on a window station
// that is not the interactive one (a service's, the system account's in session 0).
bool hasVisibleDesktop();

// File operations that must be the system's own. The program runs elevated
// and never acts through a link it did not make: a file reached through a
// symbolic link or junction, or one that other names also lead to (a hard
// link), is neither copied from, opened for writing nor changed in mode.
bool deleteFile(const QString &path); // one file, never a folder
// Opens the log that an administrator asked for, new or emptied. Never
// through a link (symbolic link, junction, any reparse point) on the way,
// never into a file that other names lead to, and never into an existing file
// that an administrator does not own: whoever can write the folder must not
// choose what the elevated run overwrites. False when refused or not opened.
bool openLogFile(const QString &path, QFile *file);
// A new folder below the system's temporary folder that only administrators
// can open, made by this call; empty when it cannot be made.
QString makePrivateTempFolder();
// Windows keeps the file of a running program from being deleted; the
// emulated host marks its own as Windows would. Called once at start.
void holdRunningProgramFile();
// The run's exit code for main to return, handed whole to the program that
// waits for this one where the system would hand over only its low byte.
int handOverExitCode(int exitCode);
// Has a file, or a folder that is empty by then, deleted at the next restart of
// the system; for what is in use now, such as the running program.
bool deleteAtRestart(const QString &path);
// Into a new file; false when the destination exists.
bool copyFile(const QString &source, const QString &destination);
// Writes one piece of a file; false when it could not be written whole.
using WritePiece = std::function<bool(const char *data, size_t size)>;
// Creates a new file, writable (and runnable where the system decides that by
// its name) from the start, and fills it through the writer given to fill;
// false, with nothing left behind, when the destination exists or fill fails.
bool fillNewFile(const QString &path, const std::function<bool(const WritePiece &)> &fill);
// Makes a file copied out of the archive writable (and runnable where the
// system decides that by its name).
bool makeWritable(const QString &path);
// Removes a folder with everything below it, walking by the handles of the
// folders it opened: a link, even one that replaced a folder during the walk,
// goes as a link and is never followed. Files for which keep(path) is true
// stay, and so do their folders. A read-only file goes too: its attribute is
// cleared first, unless other names lead to it (the attribute belongs to every
// name), when it goes with the attribute left as it is. The walk goes on past
// what it cannot remove; the result is what stayed besides the kept files,
// each folder after what it holds.
QStringList removeTree(const QString &folder, const std::function<bool(const QString &path)> &keep);
// Renames a file or folder on its volume; a link moves as the link itself.
// False when the destination exists or lies on another volume.
bool moveEntry(const QString &from, const QString &to);
// Makes a folder and the folders missing on its way; true once it stands.
bool makeFolder(const QString &path);
// Removes a folder that holds nothing; false when it holds anything or stays.
bool removeEmptyFolder(const QString &path);
// Writes bytes where the file's whole contents end (made when missing, never
// through a link) and returns once they are on the disk, so that they survive
// a power cut. What lies beyond end (a write torn by a cut, one that failed)
// is cut off first, and a write that fails is taken back to end: no write
// ever follows a torn one. False, with nothing written, when the file is
// shorter than end.
bool appendThrough(const QString &path, const QByteArray &bytes, qint64 end);
// Returns once the data of the files (those that stand) is on the disk; false
// when the system could not make it so.
bool flushToDisk(const QStringList &files);
// A plain file's bytes (never through a link); empty when there is none.
QByteArray readPlainFile(const QString &path);
bool createShellLink(const QString &target, const QString &linkFile);
// A shell link as it stands, to be written back later; empty when there is
// none (or it is not a plain link file).
QByteArray saveShellLink(const QString &linkFile);
// Writes a saved link into a new file; false when something stands there.
bool restoreShellLink(const QString &linkFile, const QByteArray &saved);

// One setup at a time on the machine: true when this process now holds the
// claim for the rest of its life, false when another setup does. Only an
// administrator can make or hold the claim, so no other user can keep the
// setup from running by taking it first.
bool claimSingleSetup();
// Gives the claim up, so that another setup can make it.
void releaseSingleSetup();
// Brings the window of the setup that holds the claim to the front; false
// when no such window can be found.
bool raiseRunningSetup();

// Time and processes: these go through the hooks below, so tests can record
// what a sequence asked for without waiting or starting anything.
void sleep(unsigned long milliseconds);
int runHiddenCommand(const QByteArray &commandLine);
// The hidden runner, waited for until the command ends or timeoutMs passes:
// its exit code; CommandStillRunning when it had not ended by then (it is then
// ended) or crashed, CommandNotStarted when it could not be started.
enum : int { CommandStillRunning = -1, CommandNotStarted = -2 };
int runHiddenCommandToEnd(const QByteArray &commandLine, unsigned long timeoutMs);
// Waits for the command at most timeoutMs; its exit code, -1 when it has not
// ended by then (or crashed), -2 when it could not be started.
int executeCommand(const QString &commandLine, unsigned long timeoutMs);
void launchApplication(const QString &commandLine);
// Ends every program whose image lies in the folder (never this one, nor
// those whose image has the file name spared); false when one of them could
// not be ended.
bool endProgramsRunningFrom(const QString &folder, const QString &spared = QString());
// The bytes a program may still write on the volume that holds path; -1 when
// the system cannot tell.
qint64 freeSpace(const QString &path);

// What a changing file operation of the emulated host is, as the fault test
// tells them apart.
enum class FileOperation {
    Create,
    Write,
    Flush,
    Rename,
    Delete,
    ChangeMode,
    MakeFolder,
    RemoveFolder,
    RegistryWrite
};
// What becomes of it: done; failed with nothing done; or, for a write, failed
// after its first half landed, as a full disk or a torn write leaves it (other
// operations then fail with nothing done).
enum class FileOutcome { Done, Fails, FailsInPart };

struct Hooks
{
    std::function<void(unsigned long)> sleep;
    std::function<int(const QByteArray &)> runHiddenCommand;
    std::function<int(const QByteArray &, unsigned long)> runHiddenCommandToEnd;
    std::function<int(const QString &, unsigned long)> executeCommand;
    std::function<void(const QString &)> launchApplication;
    std::function<bool()> isUserAnAdmin;
    std::function<bool()> isSystemAccount;
    std::function<bool()> hasVisibleDesktop;
    std::function<int()> windowsVersion;
    std::function<int()> nativeProcessorArchitecture;
    std::function<QString()> userLocaleName;
    // Called once appendThrough's bytes are on the disk: the instant at which
    // a test can take the machine as a crash would leave it.
    std::function<void(const QString &)> wroteThrough;
    // Called once fillNewFile has made and filled a file.
    std::function<void(const QString &)> filledNewFile;
    // Called on the emulated host once deleteFile or removeTree has deleted an entry.
    std::function<void(const QString &)> deleted;
    // Called on the emulated host once a registry file's new contents are in place.
    std::function<void(const QString &)> wroteRegistry;
    std::function<qint64(const QString &)> freeSpace;
    // Asked before each file operation of the emulated host changes the disk.
    std::function<FileOutcome(FileOperation, const QString &)> fileOperation;
};

// An empty member means the system's own behaviour.
Hooks &hooks();

// Installs hooks for the lifetime of the object and restores the previous ones.
class ScopedHooks
{
public:
    explicit ScopedHooks(Hooks replacement);
    ~ScopedHooks();
    ScopedHooks(const ScopedHooks &) = delete;
    ScopedHooks &operator=(const ScopedHooks &) = delete;

private:
    Hooks saved;
};

} // namespace Platform
