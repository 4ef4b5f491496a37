#include "platform/windows/win32.h"

#include <windows.h>

namespace {

HKEY rootKey(Win32::RegistryRoot root)
{
    return root == Win32::RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

} // namespace

namespace Win32 {

// KEY_READ never creates the key that RegCreateKeyEx, which QSettings uses, would.
bool readRegistryValue(RegistryRoot root, const std::wstring &key, const std::wstring &name,
                       RegistryValue &value)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(rootKey(root), key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer this only reports the size in bytes, which sizes the storage for the second
    // query; a value that grew in between makes that one fail, and the result is false.
    LONG result = RegQueryValueExW(handle, name.c_str(), nullptr, &type, nullptr, &size);
    if (result == ERROR_SUCCESS) {
        value.data.resize(size);
        result = RegQueryValueExW(handle, name.c_str(), nullptr, &type, value.data.data(), &size);
        value.data.resize(size);
    }
    RegCloseKey(handle);
    value.type = type;
    return result == ERROR_SUCCESS;
}

bool writeRegistryValue(RegistryRoot root, const std::wstring &key, const std::wstring &name,
                        const RegistryValue &value)
{
    HKEY handle = nullptr;
    if (RegCreateKeyExW(rootKey(root), key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle,
                        nullptr)
        != ERROR_SUCCESS)
        return false;
    const LONG result = RegSetValueExW(handle, name.c_str(), 0, value.type, value.data.data(),
                                       DWORD(value.data.size()));
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

} // namespace Win32
