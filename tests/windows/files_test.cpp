#include "check.h"
#include "testsupport.h"

#include "platform/windows/win32.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

using namespace TestSupport;

namespace {

DWORD attributesOf(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str());
}

bool isReadOnly(const std::wstring &path)
{
    const DWORD attributes = attributesOf(path);
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first comparison a missing file
    // would count as read-only.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

void makeFolder(const std::wstring &path)
{
    CreateDirectoryW(path.c_str(), nullptr);
}

void writeReadOnly(const std::wstring &path, const std::string &content)
{
    // The content goes in before the attribute, because a read-only file cannot be opened for
    // writing.
    writeFile(path, content);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
}

// The callback answers true for a path that must stay; false throughout offers the whole tree for
// removal.
const auto keepNothing = [](const std::wstring &) { return false; };

// Wine 8 answers TRUE without making the link, so only a reparse point that stands counts.
bool folderLinkMade(const std::wstring &link, const std::wstring &target)
{
    CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    const DWORD attributes = attributesOf(link);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return true;
    std::printf("  skipped: this Wine makes no symbolic link\n");
    return false;
}

// What mklink /j makes: a mount point whose target is an absolute path, set on an empty
// folder. False, with a note, where the system keeps no such reparse point.
bool junctionMade(const std::wstring &link, const std::wstring &target)
{
    makeFolder(link);
    const HANDLE folder =
        CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // The mount-point form of REPARSE_DATA_BUFFER, which the user-mode headers leave out:
    // the tag, the data's length, a reserved word, then the offsets and lengths of the
    // substitute and the print name, which follow each with its own terminating zero.
    const std::wstring substitute = L"\\??\\" + target;
    const auto nameBytes = [](const std::wstring &name) { return WORD(name.size() * 2); };
    std::vector<WORD> words(8);
    const WORD names[] = {0, nameBytes(substitute), WORD(nameBytes(substitute) + 2),
                          nameBytes(target)};
    std::copy(std::begin(names), std::end(names), words.begin() + 4);
    words.insert(words.end(), substitute.begin(), substitute.end());
    words.push_back(0);
    words.insert(words.end(), target.begin(), target.end());
    words.push_back(0);
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    std::memcpy(words.data(), &tag, sizeof tag);
    words[2] = WORD((words.size() - 4) * 2);
    DWORD returned = 0;
    DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, words.data(), DWORD(words.size() * 2), nullptr,
                    0, &returned, nullptr);
    CloseHandle(folder);
    const DWORD attributes = attributesOf(link);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        && fileExists(link + L"\\kept.txt"))
        return true;
    std::printf("  skipped: this Wine makes no junction\n");
    return false;
}

// A folder outside the tree holding one file, for links to lead to.
std::wstring folderOutside(const ScratchFolder &folder)
{
    const std::wstring outside = folder.file(L"Elsewhere");
    makeFolder(outside);
    writeFile(outside + L"\\kept.txt", "kept");
    return outside;
}

// Windows 10 1809 and later delete a read-only file without touching its attribute.
bool systemDeletesIgnoringReadOnly(const ScratchFolder &folder)
{
    const std::wstring probe = folder.file(L"probe.tmp");
    writeReadOnly(probe, "probe");
    // The read-only attribute does not stop a handle from being opened for DELETE; it matters when
    // the deletion itself is requested below.
    const HANDLE file = CreateFileW(probe.c_str(), DELETE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    const auto fileDispositionInfoEx = FILE_INFO_BY_HANDLE_CLASS(21);
    // Joins two flags: 0x01 asks for deletion and 0x10 has the read-only attribute ignored.
    DWORD deleteIgnoringReadOnly = 0x11;
    const bool deleted = SetFileInformationByHandle(
        file, fileDispositionInfoEx, &deleteIgnoringReadOnly, sizeof deleteIgnoringReadOnly);
    // After a granted request the probe disappears with this close; after a refusal it stays in
    // the scratch folder.
    CloseHandle(file);
    return deleted;
}

// A file that nobody may delete while the handle is open.
class HeldFile
{
public:
    // The share mode leaves out FILE_SHARE_DELETE, so opening the file for deletion fails with a
    // sharing violation while others can still read it.
    explicit HeldFile(const std::wstring &path)
        : handle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                             nullptr))
    {
    }
    ~HeldFile() { CloseHandle(handle); }
    // A copy would close the same handle a second time.
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

private:
    HANDLE handle;
};

} // namespace

TEST_CASE(copyTakesOnlyAPlainFileIntoANewOne)
{
    const ScratchFolder folder;
    const std::wstring secret = folder.file(L"secret.dat");
    writeReadOnly(secret, "secret");
    const std::wstring linked = folder.file(L"QuorvelKeelviewSetup.exe");
    // The hard link gives secret.dat a second name. Both names are ordinary directory entries
    // without a reparse point, so attributes cannot tell linked from a plain file; its link count
    // of 2 can.
    CHECK(CreateHardLinkW(linked.c_str(), secret.c_str(), nullptr));
    const std::wstring plain = folder.file(L"plain.exe");
    writeFile(plain, "program");

    CHECK(!Win32::copyPlainFile(linked, folder.file(L"copy of linked")));
    // A refusal must not leave even an empty destination behind.
    CHECK(!fileExists(folder.file(L"copy of linked")));
    CHECK(Win32::copyPlainFile(plain, folder.file(L"copy of plain")));
    CHECK(readLines(folder.file(L"copy of plain")) == std::vector<std::string> {"program"});
    // The same call succeeded two checks earlier; now its destination exists, so it has to be
    // refused.
    CHECK(!Win32::copyPlainFile(plain, folder.file(L"copy of plain")));
}

TEST_CASE(makeWritableLeavesAFileWithOtherNamesAlone)
{
    const ScratchFolder folder;
    const std::wstring plain = folder.file(L"plain.dll");
    writeReadOnly(plain, "plain");
    const std::wstring secret = folder.file(L"secret.dat");
    writeReadOnly(secret, "secret");
    const std::wstring linked = folder.file(L"linked.dll");
    CHECK(CreateHardLinkW(linked.c_str(), secret.c_str(), nullptr));

    CHECK(Win32::makeWritable(plain));
    CHECK(!isReadOnly(plain));
    CHECK(!Win32::makeWritable(linked));
    // Looks through the other name, where an attribute cleared by way of linked.dll would show as
    // well.
    CHECK(isReadOnly(secret));
}

// The branches end differently: Img goes although its file is read-only, Logs stays because its
// file is open, and Service stays because the callback spares the program in it.
TEST_CASE(removeTreeGoesOnPastWhatStaysAndSaysWhatItLeft)
{
    const ScratchFolder folder;
    const std::wstring tree = folder.file(L"Keelview");
    makeFolder(tree);
    makeFolder(tree + L"\\Img");
    writeReadOnly(tree + L"\\Img\\mbr.bin", "image");
    makeFolder(tree + L"\\Logs");
    const std::wstring log = tree + L"\\Logs\\setup.log";
    writeFile(log, "log");
    makeFolder(tree + L"\\Service");
    writeFile(tree + L"\\Service\\ZQKeelviewService.exe", "service");
    writeFile(tree + L"\\readme.txt", "text");
    const auto keepService = [](const std::wstring &path) {
        return path.find(L"ZQKeelviewService.exe") != std::wstring::npos;
    };

    // Declared after folder and so destroyed before it: the log is closed by the time the
    // destructor of folder runs.
    const HeldFile openLog(log);
    const std::vector<std::wstring> left = Win32::removeTree(tree, keepService);

    // The order counts: the file comes before the folder it holds in place. Service and the tree
    // itself stand too but are not expected here, since they contain a file kept on request.
    CHECK(left == std::vector<std::wstring>({log, tree + L"\\Logs"}));
    CHECK(fileExists(tree + L"\\Service\\ZQKeelviewService.exe"));
    CHECK(!fileExists(tree + L"\\Img"));
    CHECK(!fileExists(tree + L"\\readme.txt"));
}

// The attribute belongs to the file, so the other name of a hard-linked file keeps it.
TEST_CASE(removeTreeRemovesReadOnlyFilesButNeverTheAttributeOfAnotherName)
{
    const ScratchFolder folder;
    const std::wstring outside = folder.file(L"secret.dat");
    writeReadOnly(outside, "secret");
    const std::wstring tree = folder.file(L"Keelview");
    makeFolder(tree);
    writeReadOnly(tree + L"\\mbr.bin", "image");
    const std::wstring linked = tree + L"\\linked.dat";
    CHECK(CreateHardLinkW(linked.c_str(), outside.c_str(), nullptr));

    const std::vector<std::wstring> left = Win32::removeTree(tree, keepNothing);

    CHECK(!fileExists(tree + L"\\mbr.bin"));
    CHECK(isReadOnly(outside));
    // The probe decides which outcome is right. Where deletion can ignore the attribute,
    // linked.dat goes and secret.dat keeps it. Elsewhere, deleting linked.dat would first mean
    // clearing the attribute both names share, so it has to stay, and with it the tree folder.
    if (systemDeletesIgnoringReadOnly(folder)) {
        CHECK(left.empty());
        CHECK(!fileExists(tree));
    } else {
        std::printf("  this system clears the attribute instead: a linked file stays\n");
        CHECK(left == std::vector<std::wstring>({linked, tree}));
    }
}

// A symbolic link to a folder outside goes as a link; what it leads to stays.
TEST_CASE(removeTreeRemovesLinksAsLinks)
{
    const ScratchFolder folder;
    const std::wstring outside = folderOutside(folder);
    const std::wstring tree = folder.file(L"Keelview");
    makeFolder(tree);
    // Returning here leaves no failed check, so a skipped test counts as passed in the final line.
    if (!folderLinkMade(tree + L"\\Img", outside))
        return;

    CHECK(Win32::removeTree(tree, keepNothing).empty());
    CHECK(!fileExists(tree));
    // This file would be gone if the removal had walked through Img into the folder behind it.
    CHECK(fileExists(outside + L"\\kept.txt"));
}

TEST_CASE(shellLinkNeverWritesThroughAPlantedLink)
{
    const ScratchFolder folder;
    const std::wstring outside = folder.file(L"system.dat");
    writeFile(outside, "system");
    const std::wstring linkFile = folder.file(L"Quor Vel Keelview.lnk");
    CHECK(CreateHardLinkW(linkFile.c_str(), outside.c_str(), nullptr));
    const std::wstring target = folder.file(L"QuorvelKeelview.exe");
    writeFile(target, "program");

    // The shortcut's name already leads to the content of system.dat. Writing in place would
    // change both names, so success with system.dat unchanged requires a new file under that name.
    CHECK(Win32::createShellLink(target, linkFile));
    CHECK(readLines(outside) == std::vector<std::string> {"system"});
}

TEST_CASE(moveEntryRenamesFilesAndFoldersButNeverOverAnything)
{
    struct Case
    {
        const char *label;
        bool folder;
        bool destinationExists;
    };
    const Case cases[] = {
        {"file", false, false},
        {"folder", true, false},
        {"file onto a file", false, true},
        {"folder onto a folder", true, true},
    };
    for (const Case &c : cases) {
        const Check::Row row(c.label);
        // A new scratch folder per row, so what one row moved or left standing cannot meet the
        // names of the next.
        const ScratchFolder folder;
        // Each side holds a line: in the file itself, or in a file inside the folder.
        const auto lineFile = [&c](const std::wstring &path) {
            return c.folder ? path + L"\\content.txt" : path;
        };
        const auto make = [&c, &lineFile](const std::wstring &path, const std::string &line) {
            if (c.folder)
                makeFolder(path);
            writeFile(lineFile(path), line);
        };
        const std::wstring from = folder.file(L"Keelview");
        const std::wstring to = folder.file(L"Keelview.old");
        make(from, "moved");
        if (c.destinationExists)
            make(to, "standing");

        // The move should succeed exactly when the destination is free: "folder" expects true,
        // "folder onto a folder" expects false.
        CHECK_EQUAL(Win32::moveEntry(from, to), !c.destinationExists);

        const std::vector<std::string> moved {"moved"};
        if (c.destinationExists) {
            // Both sides are read after a refusal, so a source that was lost and a destination
            // that was overwritten or merged would each show.
            CHECK(readLines(lineFile(from)) == moved);
            CHECK(readLines(lineFile(to)) == std::vector<std::string> {"standing"});
        } else {
            CHECK(!fileExists(from));
            CHECK(readLines(lineFile(to)) == moved);
        }
    }
}

TEST_CASE(moveEntryTakesALinkAsItself)
{
    const ScratchFolder folder;
    const std::wstring outside = folderOutside(folder);
    const std::wstring link = folder.file(L"Img");
    if (!folderLinkMade(link, outside))
        return;

    CHECK(Win32::moveEntry(link, folder.file(L"Img.old")));
    CHECK(attributesOf(folder.file(L"Img.old")) & FILE_ATTRIBUTE_REPARSE_POINT);
    CHECK(fileExists(outside + L"\\kept.txt"));
}

TEST_CASE(savedBytesAreWrittenBackOnlyIntoANewFile)
{
    std::vector<unsigned char> bytes;
    // 7 shares no factor with 256, so the pattern passes through all byte values, including zero
    // and line ends that text handling would alter. The cast keeps the low byte: i = 37 gives 259,
    // stored as 3. With 70000 bytes the content also exceeds a single 64 KB buffer.
    for (int i = 0; i < 70000; ++i)
        bytes.push_back((unsigned char)(i * 7));
    const ScratchFolder folder;
    const std::wstring linkFile = folder.file(L"Quor Vel Keelview.lnk");

    CHECK(Win32::writeNewFile(linkFile, bytes));
    CHECK(Win32::readPlainFile(linkFile) == bytes);
    // One byte against 70000: if the existing file were opened and cut short, the read that
    // follows would differ.
    CHECK(!Win32::writeNewFile(linkFile, {'x'}));
    CHECK(Win32::readPlainFile(linkFile) == bytes);
}

// What lies beyond the end of the whole lines (a write torn by a cut) is cut
// off before the next write; a file shorter than that is not the one written.
TEST_CASE(appendThroughWritesWhereTheWholeLinesEnd)
{
    const ScratchFolder folder;
    const std::wstring journal = folder.file(L"Keelview.journal");
    const std::vector<unsigned char> first {'a', '\n'};
    const std::vector<unsigned char> next {'b', '\n'};

    CHECK(Win32::appendThrough(journal, first, 0));
    writeFile(journal, "a\nhalf a li");
    CHECK(Win32::appendThrough(journal, next, 2));
    CHECK(Win32::readPlainFile(journal) == std::vector<unsigned char>({'a', '\n', 'b', '\n'}));
    CHECK(!Win32::appendThrough(journal, next, 10));
    CHECK(Win32::readPlainFile(journal).size() == 4);
}

TEST_CASE(flushToDiskTakesTheFilesThatStand)
{
    const ScratchFolder folder;
    writeFile(folder.file(L"made.dll"), "made");
    CHECK(Win32::flushToDisk({folder.file(L"made.dll"), folder.file(L"never made.dll")}));
    CHECK(Win32::flushToDisk({}));
}

TEST_CASE(readPlainFileReadsNothingButAPlainFile)
{
    const ScratchFolder folder;
    const std::wstring secret = folder.file(L"secret.dat");
    writeFile(secret, "secret");
    const std::wstring linked = folder.file(L"Quor Vel Keelview.lnk");
    CHECK(CreateHardLinkW(linked.c_str(), secret.c_str(), nullptr));
    // Three reasons to refuse: a file with a second name, a folder, and a path where nothing
    // stands.
    const std::wstring paths[] = {linked, folder.path(), folder.file(L"absent.lnk")};
    for (const std::wstring &path : paths) {
        const Check::Row row(narrow(path));
        // An empty result means refusal here, as secret.dat has content that its second name would
        // otherwise deliver.
        CHECK(Win32::readPlainFile(path).empty());
    }
}

// The log is new or an emptied plain file of ours: never another name of a file, never what
// a link in the way leads to.
TEST_CASE(logFileOpensOnlyAPlainFileReachedWithoutALink)
{
    const ScratchFolder folder;
    const std::wstring log = folder.file(L"setup.log");
    HANDLE opened = Win32::openLogFile(log);
    CHECK(opened != INVALID_HANDLE_VALUE);
    CloseHandle(opened);
    writeFile(log, "earlier run");
    opened = Win32::openLogFile(log);
    CHECK(opened != INVALID_HANDLE_VALUE);
    LARGE_INTEGER size {};
    CHECK(GetFileSizeEx(opened, &size) && size.QuadPart == 0);
    CloseHandle(opened);
    const std::wstring secret = folder.file(L"secret.txt");
    writeFile(secret, "secret");
    const std::wstring linked = folder.file(L"linked.log");
    CHECK(CreateHardLinkW(linked.c_str(), secret.c_str(), nullptr));
    CHECK(Win32::openLogFile(linked) == INVALID_HANDLE_VALUE);
    CHECK(readLines(secret) == std::vector<std::string> {"secret"});
    const std::wstring outside = folderOutside(folder);
    const std::wstring link = folder.file(L"logs");
    if (folderLinkMade(link, outside)) {
        CHECK(Win32::openLogFile(link + L"\\kept.txt") == INVALID_HANDLE_VALUE);
        CHECK(Win32::openLogFile(link + L"\\new.log") == INVALID_HANDLE_VALUE);
        CHECK(!fileExists(outside + L"\\new.log"));
    }
}

// Each folder of the way is opened below the one before it and checked by that handle, so a
// junction anywhere on the way (one a user made of a folder that was there when the path was
// given) leads nowhere: neither a new log nor an emptied file outside.
TEST_CASE(logFileIsNeverOpenedThroughAJunction)
{
    const ScratchFolder folder;
    const std::wstring outside = folderOutside(folder);
    const std::wstring junction = folder.file(L"Logs");
    if (!junctionMade(junction, outside))
        return;
    makeFolder(outside + L"\\deeper");
    const std::wstring paths[] = {junction + L"\\kept.txt", junction + L"\\new.log",
                                  junction + L"\\deeper\\new.log"};
    for (const std::wstring &path : paths) {
        const Check::Row row(narrow(path));
        CHECK(Win32::openLogFile(path) == INVALID_HANDLE_VALUE);
    }
    CHECK(readLines(outside + L"\\kept.txt") == std::vector<std::string> {"kept"});
    CHECK(!fileExists(outside + L"\\new.log"));
    CHECK(!fileExists(outside + L"\\deeper\\new.log"));
}

// A path is read as the system reads it, relative to the current folder; only one that names
// a file on a drive is taken.
TEST_CASE(logFileTakesPathsAsTheSystemDoes)
{
    const ScratchFolder folder;
    makeFolder(folder.file(L"Logs"));
    wchar_t current[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, current);
    SetCurrentDirectoryW(folder.path().c_str());
    struct Case
    {
        const wchar_t *path;
        bool opened;
    };
    const Case cases[] = {
        {L"setup.log", true},         {L"Logs\\..\\Logs\\.\\setup.log", true},  {L"Logs\\", false},
        {L"Logs\\\\setup.log", true}, {L"\\\\localhost\\c$\\setup.log", false},
    };
    for (const Case &c : cases) {
        const Check::Row row(narrow(c.path));
        const HANDLE opened = Win32::openLogFile(c.path);
        CHECK_EQUAL(opened != INVALID_HANDLE_VALUE, c.opened);
        CloseHandle(opened);
    }
    SetCurrentDirectoryW(current);
    CHECK(fileExists(folder.file(L"setup.log")));
    CHECK(fileExists(folder.file(L"Logs\\setup.log")));
}

// A new folder each time, that takes files; no other user is let into it.
TEST_CASE(privateTempFolderIsNewEachTime)
{
    std::wstring first;
    std::wstring second;
    CHECK(Win32::makePrivateTempFolder(first));
    CHECK(Win32::makePrivateTempFolder(second));
    CHECK(first != second);
    writeFile(first + L"\\copy.exe", "copy");
    CHECK(fileExists(first + L"\\copy.exe"));
    DeleteFileW((first + L"\\copy.exe").c_str());
    RemoveDirectoryW(first.c_str());
    RemoveDirectoryW(second.c_str());
}
