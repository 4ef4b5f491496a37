#include "platform/windows/win32.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <tlhelp32.h>

#include <algorithm>
#include <utility>

namespace {

constexpr DWORD hiddenCommandWaitMs = 3000;
// A terminated child is waited for this long, so that it is gone when the caller goes on.
constexpr DWORD terminationWaitMs = 2000;
// How often the pipe is emptied while waiting: a full pipe stalls the child until then.
constexpr DWORD drainIntervalMs = 2;

class Handle
{
public:
    explicit Handle(HANDLE handle = nullptr)
        : handle(handle)
    {
    }
    Handle(Handle &&other) noexcept
        : handle(std::exchange(other.handle, nullptr))
    {
    }
    ~Handle() { close(); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    Handle &operator=(Handle &&) = delete;

    HANDLE get() const { return handle; }
    void close()
    {
        if (handle)
            CloseHandle(std::exchange(handle, nullptr));
    }

private:
    HANDLE handle;
};

template<class Char> Char lowerAscii(Char c)
{
    return c >= 'A' && c <= 'Z' ? Char(c - 'A' + 'a') : c;
}

template<class Char>
bool equalsIgnoringCase(std::basic_string_view<Char> text, std::string_view ascii)
{
    return text.size() == ascii.size()
        && std::equal(text.begin(), text.end(), ascii.begin(),
                      [](Char c, char a) { return lowerAscii(c) == Char(a); });
}

template<class Char>
std::basic_string_view<Char> firstToken(std::basic_string_view<Char> commandLine)
{
    constexpr Char blanks[] = {' ', '\t', 0};
    const auto start = commandLine.find_first_not_of(blanks);
    if (start == commandLine.npos)
        return {};
    return commandLine.substr(start, commandLine.find_first_of(blanks, start) - start);
}

template<class Char>
std::basic_string<Char> toolPath(std::basic_string_view<Char> commandLine,
                                 std::basic_string_view<Char> systemFolder)
{
    static constexpr std::string_view tools[] = {"msiexec", "sc", "taskkill"};
    static constexpr std::string_view extension = ".exe";
    auto name = firstToken(commandLine);
    if (name.size() > extension.size()
        && equalsIgnoringCase(name.substr(name.size() - extension.size()), extension))
        name.remove_suffix(extension.size());
    for (const auto tool : tools) {
        if (equalsIgnoringCase(name, tool)) {
            std::basic_string<Char> path(systemFolder);
            path += Char('\\');
            path.append(tool.begin(), tool.end());
            path.append(extension.begin(), extension.end());
            return path;
        }
    }
    return {};
}

template<class Char> const Char *applicationName(const std::basic_string<Char> &toolPath)
{
    return toolPath.empty() ? nullptr : toolPath.c_str();
}

std::string ansiSystemFolder()
{
    char buffer[MAX_PATH];
    const UINT length = GetSystemDirectoryA(buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(buffer, length) : std::string();
}

// Reads and discards what the pipe holds now; never blocks.
void drain(HANDLE readEnd)
{
    char buffer[16384];
    DWORD available = 0;
    while (PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        DWORD read = 0;
        if (!ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) || read == 0)
            return;
    }
}

// Waits for the process, emptying the pipe meanwhile so that a child writing more than the
// pipe holds goes on. End-of-file is not awaited: a grandchild may hold the write end.
// True when the process ended in time.
bool waitDraining(HANDLE process, HANDLE readEnd, DWORD timeoutMs)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        drain(readEnd);
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline)
            return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
        const auto slice = DWORD(std::min<ULONGLONG>(deadline - now, drainIntervalMs));
        const DWORD waited = WaitForSingleObject(process, slice);
        if (waited != WAIT_TIMEOUT)
            return waited == WAIT_OBJECT_0;
    }
}

// What becomes of a child still running when the wait ends.
enum class Overdue { LeaveRunning, Terminate };

struct HiddenRun
{
    bool started = false; // the pipe and the process were made
    bool ended = false; // before the wait ended
    DWORD exitCode = 0;
};

// Starts commandLine hidden with its output going into a pipe that is drained while waiting
// at most timeoutMs.
HiddenRun runHidden(char *commandLine, const std::string &systemFolder, DWORD timeoutMs,
                    Overdue overdue)
{
    SECURITY_ATTRIBUTES inheritable {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!CreatePipe(&read, &write, &inheritable, 0))
        return {};
    Handle readEnd(read);
    Handle writeEnd(write);
    if (!SetHandleInformation(readEnd.get(), HANDLE_FLAG_INHERIT, 0))
        return {};

    STARTUPINFOA startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    startup.hStdOutput = writeEnd.get();
    startup.hStdError = writeEnd.get();
    PROCESS_INFORMATION created {};
    const std::string tool = Win32::systemToolPath(commandLine, systemFolder);
    const bool started = CreateProcessA(applicationName(tool), commandLine, nullptr, nullptr, TRUE,
                                        0, nullptr, nullptr, &startup, &created);
    // Only the child may hold the write end, or the pipe never breaks for it.
    writeEnd.close();
    if (!started)
        return {};
    const Handle process(created.hProcess);
    const Handle thread(created.hThread);
    HiddenRun run;
    run.started = true;
    run.ended = waitDraining(process.get(), readEnd.get(), timeoutMs);
    if (run.ended)
        GetExitCodeProcess(process.get(), &run.exitCode);
    else if (overdue == Overdue::Terminate && TerminateProcess(process.get(), 1))
        WaitForSingleObject(process.get(), terminationWaitMs);
    return run;
}

// A copy of one of our standard handles that a child can inherit; empty when there is none.
Handle inheritableStdHandle(DWORD which)
{
    const HANDLE original = GetStdHandle(which);
    HANDLE copy = nullptr;
    if (original && original != INVALID_HANDLE_VALUE)
        DuplicateHandle(GetCurrentProcess(), original, GetCurrentProcess(), &copy, 0, TRUE,
                        DUPLICATE_SAME_ACCESS);
    return Handle(copy);
}

} // namespace

namespace Win32 {

std::wstring systemToolPath(std::wstring_view commandLine, std::wstring_view systemFolder)
{
    return toolPath(commandLine, systemFolder);
}

std::string systemToolPath(std::string_view commandLine, std::string_view systemFolder)
{
    return toolPath(commandLine, systemFolder);
}

int runHiddenCommand(char *commandLine)
{
    return runHiddenCommand(commandLine, ansiSystemFolder());
}

int runHiddenCommand(char *commandLine, const std::string &systemFolder)
{
    const HiddenRun run =
        runHidden(commandLine, systemFolder, hiddenCommandWaitMs, Overdue::LeaveRunning);
    return run.started ? 0 : -1;
}

int runHiddenCommandToEnd(char *commandLine, unsigned long timeoutMs)
{
    return runHiddenCommandToEnd(commandLine, timeoutMs, ansiSystemFolder());
}

int runHiddenCommandToEnd(char *commandLine, unsigned long timeoutMs,
                          const std::string &systemFolder)
{
    const HiddenRun run = runHidden(commandLine, systemFolder, timeoutMs, Overdue::Terminate);
    if (!run.started)
        return -2;
    return run.ended ? int(run.exitCode) : -1;
}

bool launchProcess(std::wstring commandLine)
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION created {};
    const std::wstring tool = systemToolPath(commandLine, systemFolder());
    if (!CreateProcessW(applicationName(tool), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_DEFAULT_ERROR_MODE, nullptr, nullptr, &startup, &created))
        return false;
    CloseHandle(created.hThread);
    CloseHandle(created.hProcess);
    return true;
}

int executeCommand(std::wstring commandLine, unsigned long timeoutMs)
{
    const Handle input = inheritableStdHandle(STD_INPUT_HANDLE);
    const Handle output = inheritableStdHandle(STD_OUTPUT_HANDLE);
    const Handle error = inheritableStdHandle(STD_ERROR_HANDLE);
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = output.get();
    startup.hStdError = error.get();
    // A windowed program has no console to share; the tool gets none instead of a visible one.
    const DWORD flags = GetConsoleWindow() ? 0 : CREATE_NO_WINDOW;
    PROCESS_INFORMATION created {};
    const std::wstring tool = systemToolPath(commandLine, systemFolder());
    if (!CreateProcessW(applicationName(tool), commandLine.data(), nullptr, nullptr, TRUE, flags,
                        nullptr, nullptr, &startup, &created))
        return -2;
    const Handle process(created.hProcess);
    const Handle thread(created.hThread);
    if (WaitForSingleObject(process.get(), timeoutMs) != WAIT_OBJECT_0)
        return -1;
    DWORD exitCode = 0;
    GetExitCodeProcess(process.get(), &exitCode);
    return int(exitCode);
}

namespace {

// A process's image, or empty when it cannot be asked (it belongs to the system).
std::wstring imageOf(HANDLE process)
{
    std::wstring image(32768, L'\0');
    DWORD size = DWORD(image.size());
    if (!QueryFullProcessImageNameW(process, 0, image.data(), &size))
        return std::wstring();
    image.resize(size);
    return image;
}

bool liesIn(const std::wstring &path, const std::wstring &folder)
{
    const std::wstring inside = folder.back() == L'\\' ? folder : folder + L'\\';
    return path.size() > inside.size()
        && CompareStringOrdinal(path.c_str(), int(inside.size()), inside.c_str(),
                                int(inside.size()), TRUE)
        == CSTR_EQUAL;
}

bool isNamed(const std::wstring &path, const std::wstring &name)
{
    const std::size_t separator = path.find_last_of(L'\\');
    const std::wstring fileName =
        separator == std::wstring::npos ? path : path.substr(separator + 1);
    return !name.empty()
        && CompareStringOrdinal(fileName.c_str(), int(fileName.size()), name.c_str(),
                                int(name.size()), TRUE)
        == CSTR_EQUAL;
}

// A process that does not end within this is taken for one that cannot be ended.
const DWORD endWaitMs = 30000;

// The setup copy that handed its removal over to this process waits for it,
// and Windows may still name its image in the product folder.
DWORD parentIdOfThisProcess(HANDLE snapshot)
{
    PROCESSENTRY32W entry {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == GetCurrentProcessId())
            return entry.th32ParentProcessID;
    }
    return 0;
}

ULONGLONG creationTime(HANDLE process)
{
    FILETIME created {};
    FILETIME unused[3] {};
    if (!GetProcessTimes(process, &created, &unused[0], &unused[1], &unused[2]))
        return ~ULONGLONG(0);
    return (ULONGLONG(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

// The parent, held open: its id then names no other process while the handle is held. A
// parent that ended has left its id to be reused, by a process made after this one, which
// is no parent of it; empty then.
Handle openParent(HANDLE snapshot)
{
    const DWORD id = parentIdOfThisProcess(snapshot);
    Handle parent(id ? OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id) : nullptr);
    if (parent.get() && creationTime(parent.get()) > creationTime(GetCurrentProcess()))
        parent.close();
    return parent;
}

} // namespace

bool endProgramsRunningFrom(const std::wstring &folder, const std::wstring &spared)
{
    if (folder.empty())
        return false;
    const HANDLE taken = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (taken == INVALID_HANDLE_VALUE)
        return false;
    const Handle snapshot(taken);
    bool ended = true;
    const Handle parent = openParent(snapshot.get());
    PROCESSENTRY32W entry {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry)) {
        if (entry.th32ProcessID == GetCurrentProcessId())
            continue;
        const Handle process(
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE,
                        entry.th32ProcessID));
        // An id of the snapshot may be another process's by now: what counts is the process
        // opened, compared with the parent by the handles held.
        if (!process.get()
            || (parent.get() && GetProcessId(process.get()) == GetProcessId(parent.get())))
            continue;
        const std::wstring image = imageOf(process.get());
        if (liesIn(image, folder) && !isNamed(image, spared))
            ended = TerminateProcess(process.get(), 1)
                && WaitForSingleObject(process.get(), endWaitMs) == WAIT_OBJECT_0 && ended;
    }
    return ended;
}

} // namespace Win32
