#include "platform/windows/win32.h"

#include <windows.h>

#include <aclapi.h>

namespace {

// Any folder on the way that is a reparse point could lead the log anywhere.
bool reachedWithoutReparsePoint(const std::wstring &path)
{
    for (std::size_t separator = path.find(L'\\', 3); separator != std::wstring::npos;
         separator = path.find(L'\\', separator + 1)) {
        const DWORD attributes = GetFileAttributesW(path.substr(0, separator).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return false;
    }
    return true;
}

// Nobody can make another account the owner of a file without the restore privilege; where
// the default owner is the creator, what this run's own user made is its own.
bool ownedByAdministrators(HANDLE file)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                        nullptr, &descriptor)
        != ERROR_SUCCESS)
        return false;
    const bool administrators = IsWellKnownSid(owner, WinBuiltinAdministratorsSid)
        || IsWellKnownSid(owner, WinLocalSystemSid) || Win32::isProcessUser(owner);
    LocalFree(descriptor);
    return administrators;
}

} // namespace

namespace Win32 {

void *openLogFile(const std::wstring &path)
{
    if (!reachedWithoutReparsePoint(path))
        return INVALID_HANDLE_VALUE;
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE | READ_CONTROL, FILE_SHARE_READ, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return INVALID_HANDLE_VALUE;
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool plain = GetFileInformationByHandle(file, &info)
        && !(info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))
        && info.nNumberOfLinks == 1;
    if (plain && (!existed || (ownedByAdministrators(file) && SetEndOfFile(file))))
        return file;
    CloseHandle(file);
    return INVALID_HANDLE_VALUE;
}

} // namespace Win32
