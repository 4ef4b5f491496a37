#include "platform/windows/win32.h"

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

namespace {

// COM on the calling thread for the lifetime of the object. A thread whose COM was set up
// in another mode can still make a shell link, so that is no failure.
class ComScope
{
public:
    ComScope()
        : initialized(SUCCEEDED(CoInitialize(nullptr)))
    {
    }
    ~ComScope()
    {
        if (initialized)
            CoUninitialize();
    }
    ComScope(const ComScope &) = delete;
    ComScope &operator=(const ComScope &) = delete;

private:
    bool initialized;
};

// "C:\Keelview\app.exe" works in "C:\Keelview", "C:\app.exe" in "C:\" (not "C:").
std::wstring parentFolder(const std::wstring &path)
{
    const auto separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos)
        return {};
    const bool driveRoot = separator == 2 && path[1] == L':';
    return path.substr(0, driveRoot ? separator + 1 : separator);
}

bool saveLink(IShellLinkW *link, const std::wstring &target, const std::wstring &linkFile)
{
    // The icon named, not left to the shell: the Start menu shows it before the target is read.
    if (FAILED(link->SetPath(target.c_str()))
        || FAILED(link->SetWorkingDirectory(parentFolder(target).c_str()))
        || FAILED(link->SetIconLocation(target.c_str(), 0)))
        return false;
    IPersistFile *file = nullptr;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file))))
        return false;
    const bool saved = SUCCEEDED(file->Save(linkFile.c_str(), TRUE));
    file->Release();
    return saved;
}

} // namespace

namespace Win32 {

bool createShellLink(const std::wstring &target, const std::wstring &linkFile)
{
    const ComScope com;
    IShellLinkW *link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void **>(&link))))
        return false;
    // The desktop is the user's: a link planted under the name would have the
    // save write through it, so the old name goes first.
    DeleteFileW(linkFile.c_str());
    const bool saved = saveLink(link, target, linkFile);
    link->Release();
    return saved;
}

} // namespace Win32
