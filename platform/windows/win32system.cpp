#include "platform/windows/win32.h"

#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <bitset>

namespace {

// Empty when the system cannot tell.
std::wstring shellFolder(int csidl)
{
    wchar_t buffer[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buffer)))
        return std::wstring();
    return buffer;
}

// What the process's own user (its token's) is found to be; false when the token cannot be read.
template<typename Test> bool processUserIs(Test test)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    alignas(TOKEN_USER) unsigned char buffer[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    DWORD size = 0;
    const bool read = GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size) != FALSE;
    CloseHandle(token);
    return read && test(reinterpret_cast<TOKEN_USER *>(buffer)->User.Sid);
}

} // namespace

namespace Win32 {

bool restrictDllSearchToSystemFolder()
{
    using SetDefaultDllDirectoriesCall = BOOL(WINAPI *)(DWORD);
    // Looked up at run time because a Windows version without this function would refuse to load a
    // program that imports it directly.
    const FARPROC found =
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
    if (!found) {
        SetDllDirectoryW(L"");
        return false;
    }
    const auto setDefaultDllDirectories =
        reinterpret_cast<SetDefaultDllDirectoriesCall>(reinterpret_cast<void (*)()>(found));
    return setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32) != FALSE;
}

bool isUserAnAdmin()
{
    return IsUserAnAdmin() != FALSE;
}

int nativeProcessorArchitecture()
{
    SYSTEM_INFO info {};
    // A 32-bit program on x64 Windows gets AMD64 here, where GetSystemInfo would say x86.
    GetNativeSystemInfo(&info);
    return info.wProcessorArchitecture;
}

// The system's count ignores the affinity a process was started with. A
// process spanning processor groups has no mask: it may use them all.
int usableProcessors()
{
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return int(std::bitset<8 * sizeof process>(process).count());
    SYSTEM_INFO info {};
    GetSystemInfo(&info);
    return std::max(1, int(info.dwNumberOfProcessors));
}

bool isSystemAccount()
{
    return processUserIs(
        [](PSID user) { return IsWellKnownSid(user, WinLocalSystemSid) != FALSE; });
}

bool isProcessUser(void *sid)
{
    return processUserIs([sid](PSID user) { return EqualSid(user, sid) != FALSE; });
}

bool hasVisibleWindowStation()
{
    USEROBJECTFLAGS flags {};
    const HWINSTA station = GetProcessWindowStation();
    if (!station || !GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr))
        return true;
    return (flags.dwFlags & WSF_VISIBLE) != 0;
}

// The profiles of real users (their account identifiers start S-1-5-21-), as the profile
// list names them; the system's own accounts have no desktop anyone uses.
std::vector<std::wstring> userProfileFolders()
{
    std::vector<std::wstring> folders;
    HKEY list = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                      L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList", 0,
                      KEY_READ | KEY_WOW64_64KEY, &list)
        != ERROR_SUCCESS)
        return folders;
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        DWORD nameSize = 256;
        if (RegEnumKeyExW(list, index, name, &nameSize, nullptr, nullptr, nullptr, nullptr)
            != ERROR_SUCCESS)
            break;
        if (std::wstring(name, nameSize).rfind(L"S-1-5-21-", 0) != 0)
            continue;
        wchar_t path[MAX_PATH];
        DWORD pathSize = sizeof path;
        if (RegGetValueW(list, name, L"ProfileImagePath", RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ,
                         nullptr, path, &pathSize)
            == ERROR_SUCCESS)
            folders.emplace_back(path);
    }
    RegCloseKey(list);
    return folders;
}

bool programFilesFolder(std::wstring &folder)
{
    const std::wstring found = shellFolder(CSIDL_PROGRAM_FILES);
    if (found.empty())
        return false;
    folder = found;
    return true;
}

std::wstring commonDesktopFolder()
{
    return shellFolder(CSIDL_COMMON_DESKTOPDIRECTORY);
}

std::wstring commonProgramsFolder()
{
    return shellFolder(CSIDL_COMMON_PROGRAMS);
}

std::wstring systemFolder()
{
    wchar_t buffer[MAX_PATH];
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    // Success gives the length without the terminator, 19 for C:\Windows\System32; MAX_PATH or
    // more is the size needed, with no path delivered.
    return length > 0 && length < MAX_PATH ? std::wstring(buffer, length) : std::wstring();
}

bool deleteFile(const std::wstring &path)
{
    return DeleteFileW(path.c_str()) != FALSE;
}

// An administrator's right: the session manager deletes it before anything can open it.
bool deleteAtRestart(const std::wstring &path)
{
    return MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != FALSE;
}

void sleepMs(unsigned long milliseconds)
{
    Sleep(milliseconds);
}

} // namespace Win32
