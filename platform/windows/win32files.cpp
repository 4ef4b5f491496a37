#include "platform/windows/win32.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace {

// A handle closed when it goes out of scope.
class Handle
{
public:
    explicit Handle(HANDLE handle)
        : handle(handle)
    {
    }
    ~Handle()
    {
        if (isOpen())
            CloseHandle(handle);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    HANDLE get() const { return handle; }
    bool isOpen() const { return handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle;
};

// Opens the entry itself, never what a reparse point (symbolic link,
// junction) leads to. Without FILE_SHARE_DELETE nobody can rename or replace
// it while the handle is open.
HANDLE openEntry(const std::wstring &path, DWORD access)
{
    return CreateFileW(path.c_str(), access | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// What is asked of an entry. Not GetFileInformationByHandle: it also asks the
// volume for its serial number, under Wine a round trip to the mount manager
// that costs more than the rest of a deletion.
struct EntryFacts
{
    DWORD attributes = 0;
    DWORD links = 0;
};

bool factsOf(HANDLE entry, EntryFacts &facts)
{
    FILE_BASIC_INFO basic {};
    FILE_STANDARD_INFO standard {};
    if (!GetFileInformationByHandleEx(entry, FileBasicInfo, &basic, sizeof basic)
        || !GetFileInformationByHandleEx(entry, FileStandardInfo, &standard, sizeof standard))
        return false;
    facts.attributes = basic.FileAttributes;
    facts.links = standard.NumberOfLinks;
    return true;
}

bool isLink(const EntryFacts &facts)
{
    return (facts.attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool isFolder(const EntryFacts &facts)
{
    return (facts.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && !isLink(facts);
}

// A file that neither a reparse point nor another name leads to.
bool isPlainFile(HANDLE file)
{
    EntryFacts facts;
    return factsOf(file, facts) && !isLink(facts) && !(facts.attributes & FILE_ATTRIBUTE_DIRECTORY)
        && facts.links == 1;
}

bool clearReadOnly(HANDLE file)
{
    FILE_BASIC_INFO basic {};
    if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic))
        return false;
    basic.FileAttributes &= ~DWORD(FILE_ATTRIBUTE_READONLY);
    if (basic.FileAttributes == 0)
        basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != FALSE;
}

// The entry goes when its last handle closes.
bool deleteOnClose(HANDLE entry)
{
    FILE_DISPOSITION_INFO disposition {};
    disposition.DeleteFile = TRUE;
    return SetFileInformationByHandle(entry, FileDispositionInfo, &disposition, sizeof disposition)
        != FALSE;
}

// Windows 10 1809 and later; MinGW declares them only for newer targets than ours.
constexpr auto fileDispositionInfoEx = FILE_INFO_BY_HANDLE_CLASS(21);
constexpr DWORD dispositionDelete = 0x1;
constexpr DWORD dispositionIgnoreReadOnly = 0x10;
struct DispositionInfoEx
{
    DWORD flags;
};

enum class Disposition { Set, Failed, Unsupported };

// Leaves the read-only attribute as it is, which matters for a file that other names lead to.
Disposition deleteOnCloseIgnoringReadOnly(HANDLE entry)
{
    DispositionInfoEx disposition {dispositionDelete | dispositionIgnoreReadOnly};
    if (SetFileInformationByHandle(entry, fileDispositionInfoEx, &disposition, sizeof disposition))
        return Disposition::Set;
    // Older systems reject the class or the flag; some file systems and Wine lack the call.
    switch (GetLastError()) {
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
    case ERROR_CALL_NOT_IMPLEMENTED:
        return Disposition::Unsupported;
    default:
        return Disposition::Failed;
    }
}

// Attributes belong to the file, not the name: without the call that ignores them, the
// attribute is never cleared on a file that other names lead to.
bool deleteEntryOnClose(HANDLE entry, const EntryFacts &facts)
{
    const Disposition disposition = deleteOnCloseIgnoringReadOnly(entry);
    if (disposition != Disposition::Unsupported)
        return disposition == Disposition::Set;
    const bool readOnly = (facts.attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly && (facts.links != 1 || !clearReadOnly(entry)))
        return false;
    return deleteOnClose(entry);
}

// Hands what the file holds, piece by piece, to take; false when reading or take fails.
bool readContents(HANDLE from, const std::function<bool(const char *, DWORD)> &take)
{
    static const DWORD bufferSize = 1 << 17;
    std::vector<char> buffer(bufferSize);
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(from, buffer.data(), bufferSize, &read, nullptr))
            return false;
        if (read == 0)
            return true;
        if (!take(buffer.data(), read))
            return false;
    }
}

bool writeAll(HANDLE into, const char *data, DWORD size)
{
    DWORD written = 0;
    return WriteFile(into, data, size, &written, nullptr) && written == size;
}

// Creates a file where nothing stands, not even a link, and fills it; a file that could not
// be filled is deleted again.
bool fillNewFile(const std::wstring &path, const std::function<bool(HANDLE)> &fill)
{
    const Handle into(CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!into.isOpen())
        return false;
    if (fill(into.get()))
        return true;
    deleteOnClose(into.get());
    return false;
}

enum class Outcome { Gone, Kept, Left };

struct Entry
{
    std::wstring name;
    bool folder;
};

// Sub-folders first, then files, each in name order, listed through the
// folder's own handle.
std::vector<Entry> entriesOf(HANDLE folder)
{
    std::vector<Entry> entries;
    std::vector<LONGLONG> buffer(8192); // aligned as the records need
    const DWORD size = DWORD(buffer.size() * sizeof(LONGLONG));
    FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
    while (GetFileInformationByHandleEx(folder, kind, buffer.data(), size)) {
        kind = FileIdBothDirectoryInfo;
        const char *record = reinterpret_cast<const char *>(buffer.data());
        for (;;) {
            const auto *info = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO *>(record);
            const std::wstring name(info->FileName, info->FileNameLength / sizeof(wchar_t));
            const DWORD attributes = info->FileAttributes;
            if (name != L"." && name != L"..")
                entries.push_back({name,
                                   (attributes & FILE_ATTRIBUTE_DIRECTORY)
                                       && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)});
            if (info->NextEntryOffset == 0)
                break;
            record += info->NextEntryOffset;
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.folder != b.folder ? a.folder : a.name < b.name;
    });
    return entries;
}

// Each entry is opened once, as itself, and deleted through that handle: a
// folder swapped for a link after it was listed goes as a link.
class Walk
{
public:
    explicit Walk(const std::function<bool(const std::wstring &)> &keep)
        : keep(keep)
    {
    }

    Outcome remove(const std::wstring &path)
    {
        const Handle entry(openEntry(path, DELETE | FILE_WRITE_ATTRIBUTES | FILE_LIST_DIRECTORY));
        if (!entry.isOpen()) {
            const DWORD error = GetLastError();
            return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Outcome::Gone
                                                                                  : leave(path);
        }
        EntryFacts facts;
        if (!factsOf(entry.get(), facts))
            return leave(path);
        const Outcome outcome =
            isFolder(facts) ? removeContents(entry.get(), path) : fileOutcome(facts, path);
        if (outcome != Outcome::Gone)
            return outcome == Outcome::Kept ? outcome : leave(path);
        return deleteEntryOnClose(entry.get(), facts) ? Outcome::Gone : leave(path);
    }

    std::vector<std::wstring> left;

private:
    Outcome removeContents(HANDLE handle, const std::wstring &folder)
    {
        bool kept = false;
        bool removedAll = true;
        for (const Entry &entry : entriesOf(handle)) {
            const Outcome outcome = remove(folder + L"\\" + entry.name);
            kept = kept || outcome == Outcome::Kept;
            removedAll = removedAll && outcome == Outcome::Gone;
        }
        return kept ? Outcome::Kept : removedAll ? Outcome::Gone : Outcome::Left;
    }

    // Gone means the file may be deleted.
    Outcome fileOutcome(const EntryFacts &facts, const std::wstring &path)
    {
        return !isLink(facts) && keep(path) ? Outcome::Kept : Outcome::Gone;
    }

    Outcome leave(const std::wstring &path)
    {
        left.push_back(path);
        return Outcome::Left;
    }

    const std::function<bool(const std::wstring &)> &keep;
};

} // namespace

namespace Win32 {

bool copyPlainFile(const std::wstring &source, const std::wstring &destination)
{
    const Handle from(openEntry(source, GENERIC_READ));
    return from.isOpen() && isPlainFile(from.get())
        && fillNewFile(destination, [&from](HANDLE into) {
               return readContents(from.get(), [into](const char *data, DWORD size) {
                   return writeAll(into, data, size);
               });
           });
}

bool makeWritable(const std::wstring &path)
{
    const Handle file(openEntry(path, FILE_WRITE_ATTRIBUTES));
    return file.isOpen() && isPlainFile(file.get()) && clearReadOnly(file.get());
}

std::vector<std::wstring> removeTree(const std::wstring &folder,
                                     const std::function<bool(const std::wstring &)> &keep)
{
    Walk walk(keep);
    walk.remove(folder);
    return walk.left;
}

bool moveEntry(const std::wstring &from, const std::wstring &to)
{
    // Neither replacing nor copying: a rename on the volume, which takes a link as itself,
    // on the disk when it returns.
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
}

std::vector<unsigned char> readPlainFile(const std::wstring &path)
{
    std::vector<unsigned char> bytes;
    const Handle file(openEntry(path, GENERIC_READ));
    const bool read = file.isOpen() && isPlainFile(file.get())
        && readContents(file.get(), [&bytes](const char *data, DWORD size) {
                          bytes.insert(bytes.end(), data, data + size);
                          return true;
                      });
    return read ? bytes : std::vector<unsigned char>();
}

bool writeNewFile(const std::wstring &path, const std::vector<unsigned char> &bytes)
{
    return fillNewFile(path, [&bytes](HANDLE into) {
        return writeAll(into, reinterpret_cast<const char *>(bytes.data()), DWORD(bytes.size()));
    });
}

long long freeSpace(const std::wstring &path)
{
    ULARGE_INTEGER available {};
    return GetDiskFreeSpaceExW(path.c_str(), &available, nullptr, nullptr)
        ? (long long)available.QuadPart
        : -1;
}

namespace {

// An append-only handle cannot set the end of its file: this one writes at the
// pointer, which is set at the end first.
bool endFileAt(HANDLE file, long long end)
{
    LARGE_INTEGER at {};
    at.QuadPart = end;
    return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

} // namespace

namespace {

bool flushFile(const std::wstring &path)
{
    const Handle file(CreateFileW(path.c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.isOpen())
        return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND;
    return FlushFileBuffers(file.get());
}

// The root of the volume the path lies on, such as "C:\\"; empty where the
// system cannot tell.
std::wstring volumeOf(const std::wstring &path)
{
    wchar_t root[MAX_PATH + 1] = {};
    return GetVolumePathNameW(path.c_str(), root, MAX_PATH) ? std::wstring(root) : std::wstring();
}

bool flushVolume(const std::wstring &root)
{
    if (root.size() != 3 || root[1] != L':')
        return false;
    const Handle device(CreateFileW((L"\\\\.\\" + root.substr(0, 2)).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                    nullptr));
    return device.isOpen() && FlushFileBuffers(device.get());
}

// The files by the volume they lie on, each folder's volume asked once.
std::map<std::wstring, std::vector<std::wstring>> byVolume(const std::vector<std::wstring> &paths)
{
    std::map<std::wstring, std::wstring> folderVolumes;
    std::map<std::wstring, std::vector<std::wstring>> volumes;
    for (const std::wstring &path : paths) {
        const std::wstring folder = path.substr(0, path.find_last_of(L'\\') + 1);
        const auto known = folderVolumes.find(folder);
        const std::wstring &volume = known != folderVolumes.end()
            ? known->second
            : folderVolumes.emplace(folder, volumeOf(path)).first->second;
        volumes[volume].push_back(path);
    }
    return volumes;
}

// A flush waits for the disk, not for a core: a few at once let the file
// system commit them together (under Wine 363 files flushed in 0.06 s from
// four threads against 0.13 s from one).
constexpr size_t concurrentFlushes = 4;

bool flushEach(const std::vector<std::wstring> &paths)
{
    std::atomic<size_t> next {0};
    std::atomic<bool> flushed {true};
    const auto flushTheRest = [&] {
        for (size_t at = next++; at < paths.size(); at = next++) {
            if (!flushFile(paths[at]))
                flushed = false;
        }
    };
    std::vector<std::thread> flushers;
    for (size_t started = 1; started < std::min(concurrentFlushes, paths.size()); ++started)
        flushers.emplace_back(flushTheRest);
    flushTheRest();
    for (std::thread &flusher : flushers)
        flusher.join();
    return flushed;
}

} // namespace

bool flushToDisk(const std::vector<std::wstring> &paths)
{
    bool flushed = true;
    for (const auto &[volume, files] : byVolume(paths))
        flushed = (flushVolume(volume) || flushEach(files)) && flushed;
    return flushed;
}

bool appendThrough(const std::wstring &path, const std::vector<unsigned char> &bytes, long long end)
{
    const Handle file(CreateFileW(
        path.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES | SYNCHRONIZE, FILE_SHARE_READ, nullptr,
        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH | FILE_FLAG_OPEN_REPARSE_POINT,
        nullptr));
    LARGE_INTEGER size {};
    if (!file.isOpen() || !isPlainFile(file.get()) || !GetFileSizeEx(file.get(), &size)
        || size.QuadPart < end)
        return false;
    if (endFileAt(file.get(), end)
        && writeAll(file.get(), reinterpret_cast<const char *>(bytes.data()), DWORD(bytes.size()))
        && FlushFileBuffers(file.get()))
        return true;
    if (endFileAt(file.get(), end))
        FlushFileBuffers(file.get());
    return false;
}

bool writeNewFileInPieces(
    const std::wstring &path,
    const std::function<bool(const std::function<bool(const char *, size_t)> &)> &fill)
{
    return fillNewFile(path, [&fill](HANDLE into) {
        return fill([into](const char *data, size_t size) {
            // WriteFile takes at most 4 GiB a call.
            for (size_t at = 0; at < size;) {
                const DWORD piece = DWORD(std::min<size_t>(size - at, 1u << 30));
                if (!writeAll(into, data + at, piece))
                    return false;
                at += piece;
            }
            return true;
        });
    });
}

} // namespace Win32
