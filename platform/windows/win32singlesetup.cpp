#include "platform/windows/win32.h"

#include <windows.h>

#include <sddl.h>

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

// Administrators and the system account, nothing inherited: no other user can open,
// hold or make objects in what carries it.
class AdministratorsOnly
{
public:
    AdministratorsOnly()
    {
        ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"D:P(A;;GA;;;BA)(A;;GA;;;SY)", SDDL_REVISION_1, &attributes.lpSecurityDescriptor,
            nullptr);
    }
    ~AdministratorsOnly() { LocalFree(attributes.lpSecurityDescriptor); }
    AdministratorsOnly(const AdministratorsOnly &) = delete;
    AdministratorsOnly &operator=(const AdministratorsOnly &) = delete;

    bool valid() const { return attributes.lpSecurityDescriptor != nullptr; }
    SECURITY_ATTRIBUTES *get() { return &attributes; }

private:
    SECURITY_ATTRIBUTES attributes {sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
};

// Only a process whose token holds the enabled Administrators group can make a namespace
// within it, so no other user can make ours first.
class AdministratorsBoundary
{
public:
    explicit AdministratorsBoundary(const std::wstring &name)
        : descriptor(CreateBoundaryDescriptorW(name.c_str(), 0))
    {
        BYTE administrators[SECURITY_MAX_SID_SIZE];
        DWORD size = sizeof administrators;
        if (descriptor
            && !(CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &size)
                 && AddSIDToBoundaryDescriptor(&descriptor, administrators))) {
            DeleteBoundaryDescriptor(descriptor);
            descriptor = nullptr;
        }
    }
    ~AdministratorsBoundary()
    {
        if (descriptor)
            DeleteBoundaryDescriptor(descriptor);
    }
    AdministratorsBoundary(const AdministratorsBoundary &) = delete;
    AdministratorsBoundary &operator=(const AdministratorsBoundary &) = delete;

    // Null where the system has no private namespaces.
    HANDLE get() const { return descriptor; }

private:
    HANDLE descriptor;
};

enum class MutexClaim { Created, Exists, Failed };

// What holds the claim, until it is given up or the process ends.
HANDLE heldMutex = nullptr;
HANDLE heldNamespace = nullptr;

// A mutex this call created stays open until the claim is given up.
MutexClaim createMutex(const std::wstring &name, SECURITY_ATTRIBUTES *security)
{
    const HANDLE mutex = CreateMutexW(security, FALSE, name.c_str());
    if (!mutex)
        return MutexClaim::Failed;
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
        heldMutex = mutex;
        return MutexClaim::Created;
    }
    CloseHandle(mutex);
    return MutexClaim::Exists;
}

// Its creator may close the namespace between our failed create and our open.
HANDLE createOrOpenNamespace(HANDLE boundary, const std::wstring &alias,
                             SECURITY_ATTRIBUTES *security)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const HANDLE created = CreatePrivateNamespaceW(security, boundary, alias.c_str());
        if (created || GetLastError() != ERROR_ALREADY_EXISTS)
            return created;
        if (const HANDLE opened = OpenPrivateNamespaceW(boundary, alias.c_str()))
            return opened;
    }
    return nullptr;
}

// Only administrators can make or open anything in the namespace, so whatever stands at
// the name there is another setup's.
bool claimInPrivateNamespace(const std::wstring &name, HANDLE boundary,
                             SECURITY_ATTRIBUTES *security)
{
    const HANDLE space = createOrOpenNamespace(boundary, name, security);
    if (!space)
        return false;
    if (createMutex(name + L"\\" + name, security) == MutexClaim::Created) {
        heldNamespace = space;
        return true;
    }
    ClosePrivateNamespace(space, 0);
    return false;
}

// Without private namespaces any user can make the global name first. An object there
// that we, an administrator, cannot open as a mutex is such a user's, not a setup's, and
// must not keep the setup from running.
bool claimGlobalMutex(const std::wstring &name, SECURITY_ATTRIBUTES *security)
{
    return createMutex(L"Global\\" + name, security) != MutexClaim::Exists;
}

} // namespace

namespace Win32 {

// The namespace and the mutex stay open until given up; Windows closes them at the
// process's end, however it ends.
bool claimSingleInstance(const std::wstring &mutexName)
{
    AdministratorsOnly security;
    if (!security.valid())
        return false;
    const AdministratorsBoundary boundary(mutexName);
    return boundary.get() ? claimInPrivateNamespace(mutexName, boundary.get(), security.get())
                          : claimGlobalMutex(mutexName, security.get());
}

void releaseSingleInstance()
{
    if (heldMutex)
        CloseHandle(heldMutex);
    if (heldNamespace)
        ClosePrivateNamespace(heldNamespace, 0);
    heldMutex = nullptr;
    heldNamespace = nullptr;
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
