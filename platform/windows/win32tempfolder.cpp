#include "platform/windows/win32.h"

#include <windows.h>

#include <sddl.h>

namespace {

// The Windows folder's own Temp: the user's temporary folder is the user's to plant in.
std::wstring systemTempFolder()
{
    wchar_t buffer[MAX_PATH];
    const UINT length = GetSystemWindowsDirectoryW(buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(buffer, length) + L"\\Temp"
                                           : std::wstring();
}

std::wstring hexadecimal(unsigned long value)
{
    wchar_t buffer[16];
    wsprintfW(buffer, L"%08lx", value);
    return buffer;
}

} // namespace

namespace Win32 {

// Made by this call with an access list of its own, nothing inherited: nobody else can have
// made it first, put anything into it or reach it through a link.
bool makePrivateTempFolder(std::wstring &folder)
{
    const std::wstring parent = systemTempFolder();
    SECURITY_ATTRIBUTES security {sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    if (parent.empty()
        || !ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)", SDDL_REVISION_1, &security.lpSecurityDescriptor,
            nullptr))
        return false;
    bool made = false;
    for (unsigned long attempt = 0; attempt < 16 && !made; ++attempt) {
        folder = parent + L"\\QuorvelKeelviewSetup-"
            + hexadecimal(GetCurrentProcessId() ^ (GetTickCount() + attempt * 0x9e3779b9UL));
        made = CreateDirectoryW(folder.c_str(), &security) != FALSE;
        if (!made && GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    LocalFree(security.lpSecurityDescriptor);
    return made;
}

} // namespace Win32
