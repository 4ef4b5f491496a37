#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The Windows calls of the platform layer, without Qt, so that they build with the
// MinGW-w64 cross compiler and are tested on their own under Wine.
namespace Win32 {

// Later loads of DLLs by name search the system folder only; the program's own and the
// current folder are never searched. False where the system lacks the call (Windows 7
// without its update), which then only leaves the current folder out.
bool restrictDllSearchToSystemFolder();

// Facts about the machine, as the calling process sees them.
bool isUserAnAdmin();
int nativeProcessorArchitecture(); // wProcessorArchitecture of GetNativeSystemInfo
int usableProcessors(); // those of the process's affinity, at least one
bool programFilesFolder(std::wstring &folder);
std::wstring systemFolder(); // empty when the system cannot tell

bool deleteFile(const std::wstring &path);
// The log a run writes, new or emptied: never reached through a reparse point, never a file
// that other names lead to, and never an existing file that administrators (or the system
// account) do not own. A HANDLE, INVALID_HANDLE_VALUE when it is refused or cannot be opened.
void *openLogFile(const std::wstring &path);
// A new folder below the system's temporary folder that only administrators and the system
// account can open.
bool makePrivateTempFolder(std::wstring &folder);
bool deleteAtRestart(const std::wstring &path);
// Neither reads, writes nor changes a file reached through a reparse point or one
// that other names lead to (more than one link).
// Copies into a new file; false when the destination exists.
bool copyPlainFile(const std::wstring &source, const std::wstring &destination);
// Clears the read-only attribute.
bool makeWritable(const std::wstring &path);
// Removes a folder with everything below it, each entry opened as itself (never
// through a reparse point) and deleted through that handle, so a folder swapped
// for a link during the walk goes as a link. Files for which keep is true stay,
// with their folders. A read-only file goes too: deleted ignoring the attribute
// where the system can (Windows 10 and later), else with the attribute cleared
// first, which is never done to a file that other names lead to. The walk goes
// on past what it cannot remove and answers what stayed besides the kept files,
// each folder after what it holds.
std::vector<std::wstring> removeTree(const std::wstring &folder,
                                     const std::function<bool(const std::wstring &)> &keep);
// Renames a file or folder on its volume (a reparse point as itself); false when the
// destination exists or lies on another volume.
bool moveEntry(const std::wstring &from, const std::wstring &to);
// The bytes of a plain file (see copyPlainFile); empty when it is none or cannot be read.
std::vector<unsigned char> readPlainFile(const std::wstring &path);
// Writes bytes into a new file; false when something stands at path.
bool writeNewFile(const std::wstring &path, const std::vector<unsigned char> &bytes);
// The bytes this process may still write on the volume of path; -1 when the system cannot tell.
long long freeSpace(const std::wstring &path);
// The data of the files that stand, on the disk: each volume they lie on in one
// flush where the system lets an administrator, otherwise file by file.
bool flushToDisk(const std::vector<std::wstring> &paths);
// Appends to a plain file, made when missing, at end, cutting off what lies
// beyond it first; returns once the bytes are on the disk. False when the file
// is shorter than end.
bool appendThrough(const std::wstring &path, const std::vector<unsigned char> &bytes,
                   long long end);
// A new file, filled through write calls of the given pieces; deleted again when fill fails.
bool writeNewFileInPieces(
    const std::wstring &path,
    const std::function<bool(const std::function<bool(const char *, size_t)> &)> &fill);
// Writes linkFile, replacing it, as a shell link to target that works in the target's folder.
bool createShellLink(const std::wstring &target, const std::wstring &linkFile);
void sleepMs(unsigned long milliseconds);

// A command line whose first token is the bare name of a system tool (msiexec, sc or
// taskkill) starts that tool from the system folder, never one that lies in the program's
// or the current folder; the command-line text itself stays as given.
// The path of that tool, or empty when the command names none.
std::wstring systemToolPath(std::wstring_view commandLine, std::wstring_view systemFolder);
std::string systemToolPath(std::string_view commandLine, std::string_view systemFolder);

// Starts commandLine (ANSI code page; may be written to) hidden, discards its output and
// waits at most 3 s for it; a child still running then is left to run. 0 when the child was
// started, -1 when the pipe or the process could not be made.
int runHiddenCommand(char *commandLine);
// The same, with system tools taken from systemFolder.
int runHiddenCommand(char *commandLine, const std::string &systemFolder);
// The same runner, waited for until the child ends or timeoutMs passes: its exit code; -1
// when it had not ended by then (it is then terminated), -2 when it could not be started.
int runHiddenCommandToEnd(char *commandLine, unsigned long timeoutMs);
int runHiddenCommandToEnd(char *commandLine, unsigned long timeoutMs,
                          const std::string &systemFolder);

// Registry reads that create nothing. type is the value's registry type (REG_SZ is 1,
// REG_DWORD 4) and data its bytes as stored; false when the key or the value is missing.
enum class RegistryRoot { LocalMachine, CurrentUser };
enum RegistryType : unsigned long {
    RegistryString = 1,
    RegistryExpandString = 2,
    RegistryDword = 4,
    RegistryMultiString = 7,
    RegistryQword = 11,
};
struct RegistryValue
{
    unsigned long type = 0;
    std::vector<unsigned char> data;
};
bool readRegistryValue(RegistryRoot root, const std::wstring &key, const std::wstring &name,
                       RegistryValue &value);
// Makes the key when it is missing.
bool writeRegistryValue(RegistryRoot root, const std::wstring &key, const std::wstring &name,
                        const RegistryValue &value);

// One running copy per machine: true when this process now holds the named mutex, false
// when another process does. The mutex lives where only administrators (and the system
// account) can make or open it, across the sessions of every user, so that no other user
// can make it first and keep every setup from running.
bool claimSingleInstance(const std::wstring &mutexName);
void releaseSingleInstance();
// Brings to the front the window of another process started from a file named as ours;
// false when there is none.
bool raiseOtherInstance();
// True when the process runs as LocalSystem.
bool isSystemAccount();
// True when sid (a PSID) is the process's own user.
bool isProcessUser(void *sid);
// False when no user can see the process's windows: its window station is not the
// interactive one (a service's, session 0's).
bool hasVisibleWindowStation();
// The folders of the user profiles that Windows lists.
std::vector<std::wstring> userProfileFolders();
// CSIDL_COMMON_DESKTOPDIRECTORY; empty when the system cannot tell.
std::wstring commonDesktopFolder();
// CSIDL_COMMON_PROGRAMS; empty when the system cannot tell.
std::wstring commonProgramsFolder();

// Starts commandLine shown, without waiting for it; false when it could not be started.
bool launchProcess(std::wstring commandLine);
// Ends every process whose image lies in the folder but this one, its parent (the setup copy
// that handed its removal over and waits for it) and those whose file is named spared; false
// when one could not be ended.
bool endProgramsRunningFrom(const std::wstring &folder, const std::wstring &spared);

// Starts commandLine on the caller's standard channels and waits at most timeoutMs for it
// to end: its exit code, -1 when it still runs (it is left to run), or -2 when it could not
// be started.
int executeCommand(std::wstring commandLine, unsigned long timeoutMs);

} // namespace Win32
