// The child program of the process tests. Arguments are steps, done in order:
//   write <bytes>   writes that many bytes to standard output (stops when the pipe breaks)
//   sleep <ms>      sleeps
//   hold <name>     holds a named event until it ends, so the test can see it still runs
//   spawn <ms>      starts a grandchild that inherits its standard handles and sleeps <ms>
//   stamp <file>    writes the system's tick count into that file
//   claim <name>    claims the single instance of that name (win32.h); ends at once with
//                   exit code 2 when it is refused
//   endfrom <folder> ends the programs running from that folder (win32.h); ends with exit
//                   code 4 when one of them could not be ended
//   handover <exe>  runs "<exe> endfrom <the folder of this program>", waits for it and ends
//                   with its exit code, as a setup copy hands its removal over
//   exit <code>     ends with that exit code
// Other arguments are ignored. When KEELVIEW_HELPER_RECORD names a file, it first writes its
// module path, its command line and the kinds of its standard output and error there.
#include "platform/windows/win32.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char *handleKind(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    if (!handle || handle == INVALID_HANDLE_VALUE)
        return "none";
    switch (GetFileType(handle)) {
    case FILE_TYPE_PIPE:
        return "pipe";
    case FILE_TYPE_CHAR:
        return "console";
    case FILE_TYPE_DISK:
        return "file";
    default:
        return "unknown";
    }
}

void writeRecord()
{
    char file[MAX_PATH];
    if (!GetEnvironmentVariableA("KEELVIEW_HELPER_RECORD", file, MAX_PATH))
        return;
    char module[MAX_PATH];
    const std::string record = std::string(module, GetModuleFileNameA(nullptr, module, MAX_PATH))
        + "\n" + GetCommandLineA() + "\nstdout=" + handleKind(STD_OUTPUT_HANDLE)
        + " stderr=" + handleKind(STD_ERROR_HANDLE) + "\n";
    const HANDLE output =
        CreateFileA(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(output, record.data(), DWORD(record.size()), &written, nullptr);
    CloseHandle(output);
}

void writeBytes(unsigned long count)
{
    const std::string chunk(4096, 'x');
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    while (count > 0) {
        DWORD written = 0;
        const DWORD size = DWORD(count < chunk.size() ? count : chunk.size());
        if (!WriteFile(output, chunk.data(), size, &written, nullptr))
            return;
        count -= written;
    }
}

void writeStamp(const char *file)
{
    const std::string ticks = std::to_string(GetTickCount64());
    const HANDLE output =
        CreateFileA(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(output, ticks.data(), DWORD(ticks.size()), &written, nullptr);
    CloseHandle(output);
}

void spawnSleeper(const char *milliseconds)
{
    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    std::string commandLine = std::string("\"") + module + "\" sleep " + milliseconds;
    STARTUPINFOA startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION created {};
    if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &created)) {
        CloseHandle(created.hThread);
        CloseHandle(created.hProcess);
    }
}

bool claim(const char *name)
{
    return Win32::claimSingleInstance(std::wstring(name, name + std::strlen(name)));
}

int handOver(const char *program)
{
    char module[MAX_PATH];
    std::string folder(module, GetModuleFileNameA(nullptr, module, MAX_PATH));
    folder.erase(folder.rfind('\\'));
    const std::string commandLine = std::string("\"") + program + "\" endfrom \"" + folder + '"';
    return Win32::executeCommand(std::wstring(commandLine.begin(), commandLine.end()), INFINITE);
}

} // namespace

int main(int argc, char **argv)
{
    writeRecord();
    int exitCode = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        const char *step = argv[i];
        const char *value = argv[i + 1];
        if (std::strcmp(step, "write") == 0)
            writeBytes(std::strtoul(value, nullptr, 10));
        else if (std::strcmp(step, "sleep") == 0)
            Sleep(std::strtoul(value, nullptr, 10));
        else if (std::strcmp(step, "hold") == 0)
            CreateEventA(nullptr, TRUE, FALSE, value);
        else if (std::strcmp(step, "spawn") == 0)
            spawnSleeper(value);
        else if (std::strcmp(step, "stamp") == 0)
            writeStamp(value);
        else if (std::strcmp(step, "claim") == 0) {
            if (!claim(value))
                return 2;
        } else if (std::strcmp(step, "endfrom") == 0) {
            if (!Win32::endProgramsRunningFrom(std::wstring(value, value + std::strlen(value)),
                                               L""))
                exitCode = 4;
        } else if (std::strcmp(step, "handover") == 0)
            exitCode = handOver(value);
        else if (std::strcmp(step, "exit") == 0)
            exitCode = std::atoi(value);
        else
            continue;
        ++i;
    }
    return exitCode;
}
