#include "platform/windows/win32.h"

#include <windows.h>

#include <aclapi.h>
#include <winternl.h>

#include <vector>

namespace {

constexpr ULONG shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens name below folder (an absolute NT path where folder is null) as itself: a reparse
// point is opened, never followed. INVALID_HANDLE_VALUE when it cannot be opened.
HANDLE openBelow(HANDLE folder, const std::wstring &name, ACCESS_MASK access, ULONG share,
                 ULONG disposition, ULONG options, ULONG_PTR *outcome = nullptr)
{
    const auto bytes = name.size() * sizeof(wchar_t);
    if (bytes > 0xfffe)
        return INVALID_HANDLE_VALUE;
    UNICODE_STRING objectName {USHORT(bytes), USHORT(bytes), const_cast<wchar_t *>(name.data())};
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &objectName, OBJ_CASE_INSENSITIVE, folder, nullptr);
    IO_STATUS_BLOCK status {};
    HANDLE opened = nullptr;
    if (!NT_SUCCESS(NtCreateFile(&opened, access | SYNCHRONIZE, &attributes, &status, nullptr,
                                 FILE_ATTRIBUTE_NORMAL, share, disposition,
                                 options | FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT,
                                 nullptr, 0)))
        return INVALID_HANDLE_VALUE;
    if (outcome)
        *outcome = status.Information;
    return opened;
}

// True when what the handle opened was read and is no reparse point.
bool isNoLink(HANDLE opened, BY_HANDLE_FILE_INFORMATION &info)
{
    return GetFileInformationByHandle(opened, &info)
        && !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The folder opened by its name below the one above it, checked by that handle: what was
// checked is what the next name is opened in, whatever stands at the name by then.
HANDLE openFolderBelow(HANDLE folder, const std::wstring &name)
{
    const HANDLE opened = openBelow(folder, name, FILE_TRAVERSE | FILE_READ_ATTRIBUTES, shareAll,
                                    FILE_OPEN, FILE_DIRECTORY_FILE);
    BY_HANDLE_FILE_INFORMATION info {};
    if (opened != INVALID_HANDLE_VALUE && !isNoLink(opened, info)) {
        CloseHandle(opened);
        return INVALID_HANDLE_VALUE;
    }
    return opened;
}

// The names of a full path on a drive, as the system reads the path ("C:\" first, the file's
// last); empty for any other form (a share, a device) or a path that names no file.
std::vector<std::wstring> namesOf(const std::wstring &path)
{
    std::wstring full(32768, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (length < 4 || length >= full.size() || full[1] != L':' || full[2] != L'\\'
        || full[length - 1] == L'\\')
        return {};
    full.resize(length);
    std::vector<std::wstring> names {L"\\??\\" + full.substr(0, 3)};
    for (std::size_t start = 3;;) {
        const std::size_t end = full.find(L'\\', start);
        if (end != start)
            names.push_back(full.substr(start, end - start));
        if (end == std::wstring::npos)
            return names;
        start = end + 1;
    }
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

// The log in the folder, new or an emptied plain file of administrators.
HANDLE openLogIn(HANDLE folder, const std::wstring &name)
{
    ULONG_PTR outcome = 0;
    const HANDLE file = openBelow(folder, name, GENERIC_WRITE | READ_CONTROL, FILE_SHARE_READ,
                                  FILE_OPEN_IF, FILE_NON_DIRECTORY_FILE, &outcome);
    if (file == INVALID_HANDLE_VALUE)
        return INVALID_HANDLE_VALUE;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool plain = isNoLink(file, info) && info.nNumberOfLinks == 1;
    if (plain && (outcome == FILE_CREATED || (ownedByAdministrators(file) && SetEndOfFile(file))))
        return file;
    CloseHandle(file);
    return INVALID_HANDLE_VALUE;
}

} // namespace

namespace Win32 {

void *openLogFile(const std::wstring &path)
{
    const std::vector<std::wstring> names = namesOf(path);
    if (names.empty())
        return INVALID_HANDLE_VALUE;
    HANDLE folder = openFolderBelow(nullptr, names.front());
    for (std::size_t i = 1; folder != INVALID_HANDLE_VALUE && i + 1 < names.size(); ++i) {
        const HANDLE inner = openFolderBelow(folder, names[i]);
        CloseHandle(folder);
        folder = inner;
    }
    if (folder == INVALID_HANDLE_VALUE)
        return INVALID_HANDLE_VALUE;
    const HANDLE log = openLogIn(folder, names.back());
    CloseHandle(folder);
    return log;
}

} // namespace Win32
