// Reads back the Windows resources that the setup program is built with: from the program
// named by KEELVIEW_RESOURCE_FILE (the signed setup program), or else from this program, which
// is linked with the same compiled resource script.
#include "check.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

#pragma pack(push, 2)
// Two-byte packing matches the layout in the resource: bytesInResource at offset 8, id at offset
// 12, 14 bytes in all. With default alignment the size would be padded to 16, and entries after
// the first would be read from the wrong place.
struct IconGroupEntry
{
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    WORD id;
};
// Laid directly over the resource bytes. The header takes 6 bytes, and entries stands for count
// elements although one is declared, so sizeof(IconGroup) does not give the real size.
struct IconGroup
{
    WORD reserved;
    WORD type;
    WORD count;
    IconGroupEntry entries[1];
};
#pragma pack(pop)

std::wstring resourceFile()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetEnvironmentVariableW(L"KEELVIEW_RESOURCE_FILE", path, MAX_PATH);
    // The result is 0 for an unset or empty variable, and the size needed when the path does not
    // fit. In both cases path holds nothing usable, so the running program is read instead.
    if (length == 0 || length >= MAX_PATH)
        length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, length);
}

HMODULE resourceModule()
{
    // Loaded at the first call and kept until the process ends, so pointers handed out by
    // resource() stay valid. Loading as data runs no code of the program.
    static const HMODULE module = LoadLibraryExW(
        resourceFile().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    return module;
}

std::vector<char> versionInformation()
{
    const std::wstring file = resourceFile();
    DWORD ignored = 0;
    // A file without version information reports size 0, which gives an empty vector; a failed
    // read below ends the same way, so callers test only for empty.
    std::vector<char> data(GetFileVersionInfoSizeW(file.c_str(), &ignored));
    if (data.empty() || !GetFileVersionInfoW(file.c_str(), 0, DWORD(data.size()), data.data()))
        data.clear();
    return data;
}

std::wstring versionValue(std::vector<char> &data, const std::wstring &name)
{
    struct Translation
    {
        WORD language;
        WORD codePage;
    } *translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void **>(&translation), &length)
        || length < sizeof(Translation))
        return {};
    wchar_t block[64];
    // The strings are stored under language and code page as eight hex digits, of which the first
    // translation is used: 0x0409 and 0x04b0 give \StringFileInfo\040904b0\. That makes 25
    // characters, well within the block.
    wsprintfW(block, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
    wchar_t *value = nullptr;
    if (!VerQueryValueW(data.data(), (block + name).c_str(), reinterpret_cast<void **>(&value),
                        &length))
        return {};
    // VerQueryValueW returns a pointer into data; the conversion to std::wstring copies the text
    // out.
    return value;
}

std::string fourPartVersion(DWORD high, DWORD low)
{
    return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "."
        + std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
}

const void *resource(const wchar_t *name, const wchar_t *type, DWORD *size)
{
    const HMODULE module = resourceModule();
    const HRSRC found = module ? FindResourceW(module, name, type) : nullptr;
    *size = found ? SizeofResource(module, found) : 0;
    return found ? LockResource(LoadResource(module, found)) : nullptr;
}

} // namespace

TEST_CASE(versionInformationNamesVersionAndCompany)
{
    std::vector<char> data = versionInformation();
    CHECK(!data.empty());
    if (data.empty())
        return;
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    CHECK(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    if (fixed) {
        CHECK_EQUAL(fourPartVersion(fixed->dwFileVersionMS, fixed->dwFileVersionLS),
                    std::string("2.3.1.0"));
        CHECK_EQUAL(fourPartVersion(fixed->dwProductVersionMS, fixed->dwProductVersionLS),
                    std::string("2.3.1.0"));
    }
    const std::pair<const wchar_t *, const wchar_t *> strings[] = {
        {L"FileVersion", L"2.3.1.0"},
        {L"ProductVersion", L"2.3.1.0"},
        {L"CompanyName", L"Quor Vel"},
    };
    for (const auto &[name, expected] : strings) {
        const Check::Row row(std::string(name, name + wcslen(name)));
        CHECK_EQUAL(versionValue(data, name), std::wstring(expected));
    }
}

TEST_CASE(iconGroupHoldsSixImages)
{
    DWORD size = 0;
    const auto *group =
        static_cast<const IconGroup *>(resource(L"IDI_ICON1", RT_GROUP_ICON, &size));
    CHECK(group != nullptr);
    if (!group)
        return;
    CHECK_EQUAL(group->count, 6);
    // The header is counted as 6 bytes because sizeof(IconGroup) would include one entry too. For
    // six images the least size is 6 + 6 * 14 = 90.
    CHECK(size >= 6 + group->count * sizeof(IconGroupEntry));
    for (WORD i = 0; i < group->count; ++i) {
        const Check::Row row("image " + std::to_string(i));
        const IconGroupEntry &entry = group->entries[i];
        DWORD imageSize = 0;
        // The group only describes its images; each one is a resource of its own, found by the
        // number in id.
        CHECK(resource(MAKEINTRESOURCEW(entry.id), RT_ICON, &imageSize) != nullptr);
        CHECK_EQUAL(imageSize, entry.bytesInResource);
    }
}

TEST_CASE(manifestRequiresAdministratorRights)
{
    DWORD size = 0;
    const auto *manifest =
        static_cast<const char *>(resource(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST, &size));
    CHECK(manifest != nullptr);
    if (!manifest)
        return;
    // A resource has no terminating zero, so its size must bound the text.
    const std::string text(manifest, size);
    CHECK(text.find("level=\"requireAdministrator\"") != std::string::npos);
}
