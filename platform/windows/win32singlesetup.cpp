#include "platform/windows/win32.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

namespace {

std::wstring fileNameOf(const std::wstring &path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

bool sameNameIgnoringCase(const std::wstring &a, const std::wstring &b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(),
                      [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

std::wstring programFileName(DWORD processId)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return std::wstring();
    wchar_t buffer[MAX_PATH];
    DWORD size = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(process, 0, buffer, &size) != FALSE;
    CloseHandle(process);
    return named ? fileNameOf(std::wstring(buffer, size)) : std::wstring();
}

struct Search
{
    std::wstring programName;
    HWND found = nullptr;
};

// A shown top-level window of another process started from a file of our name.
BOOL CALLBACK findSetupWindow(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == GetCurrentProcessId() || !IsWindowVisible(window)
        || GetWindow(window, GW_OWNER))
        return TRUE;
    if (!sameNameIgnoringCase(programFileName(processId), search->programName))
        return TRUE;
    search->found = window;
    return FALSE;
}

} // namespace

namespace Win32 {

// The handle stays open for the life of the process; Windows closes it at the end.
bool claimSingleInstance(const std::wstring &mutexName)
{
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName.c_str());
    if (!mutex)
        return GetLastError() != ERROR_ACCESS_DENIED;
    if (GetLastError() != ERROR_ALREADY_EXISTS)
        return true;
    CloseHandle(mutex);
    return false;
}

bool raiseOtherInstance()
{
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return false;
    Search search {fileNameOf(std::wstring(buffer, length))};
    EnumWindows(findSetupWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return false;
    if (IsIconic(search.found))
        ShowWindow(search.found, SW_RESTORE);
    SetForegroundWindow(search.found);
    return true;
}

} // namespace Win32
