#include "check.h"
#include "testsupport.h"

#include "platform/windows/win32.h"

#include <objbase.h>
#include <sddl.h>
#include <shlobj.h>

#include <functional>

using namespace TestSupport;

namespace {

struct LinkContents
{
    std::wstring path;
    std::wstring workingFolder;
};

// Reads the link back through COM, independently of the function under test. If a step up to
// loading fails, both strings stay empty and the comparisons in the tests fail.
LinkContents readLink(const std::wstring &linkFile)
{
    CoInitialize(nullptr);
    LinkContents contents;
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    // Each step needs the one before it, and && stops at the first failure. Pointers not obtained
    // stay null, so the releases below touch only what exists.
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void **>(&link)))
        && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))
        && SUCCEEDED(file->Load(linkFile.c_str(), STGM_READ))) {
        wchar_t buffer[MAX_PATH] = {};
        link->GetPath(buffer, MAX_PATH, nullptr, SLGP_RAWPATH);
        contents.path = buffer;
        link->GetWorkingDirectory(buffer, MAX_PATH);
        contents.workingFolder = buffer;
    }
    // Both interfaces must be released before CoUninitialize, which may unload the code behind
    // them.
    if (file)
        file->Release();
    if (link)
        link->Release();
    CoUninitialize();
    return contents;
}

// helper.cpp's exit code for a refused claim.
const long long claimRefused = 2;

// A program started with arguments, ended at the latest when this goes.
class RunningProgram
{
public:
    RunningProgram(const std::string &program, const std::string &arguments)
    {
        // The quotes keep a program path with spaces together as one argument. CreateProcessA
        // takes the command line as a non-const buffer, hence the named string.
        std::string commandLine = '"' + program + "\" " + arguments;
        STARTUPINFOA startup {};
        startup.cb = sizeof startup;
        // If the start fails, process stays all zero, and the other methods recognise that by the
        // null hProcess. The thread handle is not needed, while the process handle is kept for
        // waiting and ending.
        if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           nullptr, &startup, &process))
            CloseHandle(process.hThread);
    }
    ~RunningProgram()
    {
        end();
        if (process.hProcess)
            CloseHandle(process.hProcess);
    }
    // A copy would end the same process and close its handle a second time.
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    // Waits a while for its end: STILL_ACTIVE when it runs on, -1 when it never started.
    long long exitCode() const
    {
        DWORD code = STILL_ACTIVE;
        if (!process.hProcess)
            return -1;
        // The result of the wait is not needed: if the 20 seconds run out, GetExitCodeProcess
        // itself reports STILL_ACTIVE, which is 259.
        WaitForSingleObject(process.hProcess, 20000);
        GetExitCodeProcess(process.hProcess, &code);
        return code;
    }

    // As a crash would end it.
    void end()
    {
        if (!process.hProcess)
            return;
        TerminateProcess(process.hProcess, 1);
        // TerminateProcess returns before the process is gone. Only after this wait are its
        // handles closed, and with them the mutex that a test wants to claim next.
        WaitForSingleObject(process.hProcess, INFINITE);
    }

private:
    PROCESS_INFORMATION process {};
};

// A started program takes seconds to get going under Wine.
bool eventually(const std::function<bool()> &condition)
{
    // The condition is tried before the clock is read, so one that already holds costs no waiting,
    // and one that turns true during the last sleep still counts.
    const Stopwatch stopwatch;
    while (!condition()) {
        if (stopwatch.elapsedMs() > 20000)
            return false;
        Sleep(50);
    }
    return true;
}

bool eventExists(const char *name)
{
    // Opening, unlike creating, leaves a missing event missing. The handle is closed again because
    // it would keep the event alive after its maker has gone.
    const HANDLE event = OpenEventA(SYNCHRONIZE, FALSE, name);
    if (event)
        CloseHandle(event);
    return event != nullptr;
}

} // namespace

// What a 32-bit setup sees on 64-bit Windows, which the Wine prefix of these tests is.
TEST_CASE(machineFactsAsA32BitProcessSeesThemOn64BitWindows)
{
    std::wstring programFiles;
    CHECK(Win32::programFilesFolder(programFiles));
    CHECK_EQUAL(programFiles, std::wstring(L"C:\\Program Files (x86)"));
    CHECK_EQUAL(Win32::nativeProcessorArchitecture(), PROCESSOR_ARCHITECTURE_AMD64);
    // Compared without regard to case, as the spelling of the Windows folder differs between
    // systems.
    CHECK(lstrcmpiW(Win32::systemFolder().c_str(), L"C:\\windows\\system32") == 0);
    CHECK(Win32::isUserAnAdmin());
    // Wine's user is an administrator of its own, never LocalSystem.
    CHECK(!Win32::isSystemAccount());
}

// A process started pinned to some processors runs on those alone.
TEST_CASE(usableProcessorsFollowTheProcessAffinity)
{
    DWORD_PTR allowed = 0;
    DWORD_PTR system = 0;
    CHECK(GetProcessAffinityMask(GetCurrentProcess(), &allowed, &system));
    CHECK(SetProcessAffinityMask(GetCurrentProcess(), allowed & ~(allowed - 1)));
    const int pinned = Win32::usableProcessors();
    CHECK(SetProcessAffinityMask(GetCurrentProcess(), allowed));
    CHECK_EQUAL(pinned, 1);
}

TEST_CASE(commonDesktopIsThePublicOneNotTheUsers)
{
    const std::wstring common = Win32::commonDesktopFolder();
    CHECK(lstrcmpiW(common.c_str(), L"C:\\users\\Public\\Desktop") == 0);
    const DWORD attributes = GetFileAttributesW(common.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, so the directory test alone would also pass for a
    // missing folder.
    CHECK(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
    wchar_t user[MAX_PATH] = {};
    CHECK(SUCCEEDED(
        SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, user)));
    CHECK(lstrcmpiW(common.c_str(), user) != 0);
}

TEST_CASE(deleteFileRemovesOnlyAWritableFile)
{
    struct Case
    {
        const char *label;
        bool create;
        DWORD attributes;
        bool deleted;
    };
    const Case cases[] = {
        {"plain file", true, FILE_ATTRIBUTE_NORMAL, true},
        {"missing file", false, FILE_ATTRIBUTE_NORMAL, false},
        {"read-only file", true, FILE_ATTRIBUTE_READONLY, false},
    };
    for (const Case &c : cases) {
        const Check::Row row(c.label);
        const ScratchFolder folder;
        const std::wstring file = folder.file(L"QuorvelKeelview.exe");
        if (c.create) {
            writeFile(file, "payload");
            // Set after writing, because a file that is already read-only could not be opened for
            // writing.
            SetFileAttributesW(file.c_str(), c.attributes);
        }
        CHECK_EQUAL(Win32::deleteFile(file), c.deleted);
        // The file must remain exactly when it was made and not deleted: true for the read-only
        // row, false for the plain one and for the one never created.
        CHECK_EQUAL(fileExists(file), c.create && !c.deleted);
    }
}

TEST_CASE(shellLinkPointsAtTheTargetAndWorksInItsFolder)
{
    const ScratchFolder folder;
    const std::wstring linkFile = folder.file(L"Quor Vel Keelview.lnk");
    // The target lies one folder below the link, so a working folder taken from the link's own
    // place would not pass.
    const std::wstring installFolder = folder.file(L"Quor Vel");
    CreateDirectoryW(installFolder.c_str(), nullptr);
    const std::wstring target = installFolder + L"\\QuorvelKeelview.exe";
    writeFile(target, "program");

    CHECK(Win32::createShellLink(target, linkFile));
    const LinkContents link = readLink(linkFile);
    CHECK_EQUAL(link.path, target);
    CHECK_EQUAL(link.workingFolder, installFolder);
}

TEST_CASE(shellLinkReplacesAnExistingFile)
{
    const ScratchFolder folder;
    const std::wstring linkFile = folder.file(L"Quor Vel Keelview.lnk");
    const std::wstring first = folder.file(L"first.exe");
    const std::wstring second = folder.file(L"second.exe");
    writeFile(first, "program");
    writeFile(second, "program");

    CHECK(Win32::createShellLink(first, linkFile));
    CHECK(Win32::createShellLink(second, linkFile));
    CHECK_EQUAL(readLink(linkFile).path, second);
}

TEST_CASE(shellLinkFailsWhereNoFileCanBeWritten)
{
    const ScratchFolder folder;
    // The folder "missing" is never created, so the link has nowhere to be saved.
    CHECK(!Win32::createShellLink(folder.file(L"app.exe"), folder.file(L"missing\\app.lnk")));
}

// A second claim, in this process or in another, finds the first one's mutex.
TEST_CASE(singleInstanceClaimIsRefusedWhileHeld)
{
    CHECK(Win32::claimSingleInstance(L"KeelviewTestSingleInstance"));
    CHECK(!Win32::claimSingleInstance(L"KeelviewTestSingleInstance"));
    const RunningProgram other(helperPath(), "claim KeelviewTestSingleInstance");
    // A helper that never started gives -1 and one still running gives 259, so neither can pass
    // for a refusal.
    CHECK_EQUAL(other.exitCode(), claimRefused);
}

// However the holder ends, a setup that crashed blocks none after it.
TEST_CASE(singleInstanceClaimIsFreeOnceItsHolderEnds)
{
    const char claimed[] = "keelview-test-claim-held";
    RunningProgram holder(helperPath(),
                          std::string("claim KeelviewTestHeldElsewhere hold ") + claimed
                              + " sleep 60000");
    // Waits for the event and not for the claim: trying the claim here could take it before the
    // helper does.
    CHECK(eventually([&] { return eventExists(claimed); }));
    CHECK(!Win32::claimSingleInstance(L"KeelviewTestHeldElsewhere"));
    holder.end();
    CHECK(Win32::claimSingleInstance(L"KeelviewTestHeldElsewhere"));
}

// Any user could make an object under the global name that the claim once used; one that
// an administrator may not open, or one of another kind, is no setup's.
TEST_CASE(singleInstanceClaimIsNotStoppedByAnObjectSquattingTheGlobalName)
{
    struct Case
    {
        const char *label;
        const wchar_t *security; // SDDL; null for the maker's default
        std::function<HANDLE(SECURITY_ATTRIBUTES *, const std::wstring &)> create;
    };
    const Case cases[] = {
        {"mutex only another user may open", L"D:P(A;;GA;;;S-1-5-21-1-2-3-1001)",
         [](SECURITY_ATTRIBUTES *security, const std::wstring &name) {
             return CreateMutexW(security, TRUE, name.c_str());
         }},
        {"event anyone may open", nullptr,
         [](SECURITY_ATTRIBUTES *security, const std::wstring &name) {
             // Mutexes and events share one set of names, so creating a mutex under an event's
             // name fails instead of opening it.
             return CreateEventW(security, TRUE, FALSE, name.c_str());
         }},
    };
    for (const Case &c : cases) {
        const Check::Row row(c.label);
        // The label makes the name differ per row; the claim from the first row may still be held
        // when the second one runs.
        const std::wstring name = L"KeelviewTestSquatted " + widen(c.label);
        SECURITY_ATTRIBUTES attributes {sizeof attributes, nullptr, FALSE};
        if (c.security)
            CHECK(ConvertStringSecurityDescriptorToSecurityDescriptorW(
                c.security, SDDL_REVISION_1, &attributes.lpSecurityDescriptor, nullptr));
        const HANDLE squatter = c.create(&attributes, L"Global\\" + name);
        CHECK(squatter != nullptr);
        CHECK(Win32::claimSingleInstance(name));
        CloseHandle(squatter);
        // The descriptor was allocated by the conversion above. In the row without one the pointer
        // is null, which LocalFree accepts.
        LocalFree(attributes.lpSecurityDescriptor);
    }
}

// The caller learns that no other setup's window is there to take over.
TEST_CASE(raiseFindsNothingWhenNoOtherCopyRuns)
{
    CHECK(!Win32::raiseOtherInstance());
}

// Scheduled for the next restart, the file stays until then.
TEST_CASE(deleteAtRestartKeepsTheFileUntilThen)
{
    const ScratchFolder folder;
    const std::wstring file = folder.file(L"QuorvelKeelviewSetup.exe");
    writeFile(file, "program");
    CHECK(Win32::deleteAtRestart(file));
    CHECK(GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES);
}

// Reading leaves a missing key missing, where QSettings would have created it.
TEST_CASE(registryReadCreatesNoKey)
{
    const std::wstring key = L"Software\\KeelviewTestRead";
    Win32::RegistryValue value;
    CHECK(!Win32::readRegistryValue(Win32::RegistryRoot::CurrentUser, key, L"Version", value));
    HKEY handle = nullptr;
    CHECK(RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS);

    const wchar_t text[] = L"2.3.1.0";
    // Creates the missing key along with the value. The size includes the terminating zero, 8
    // characters or 16 bytes, which lets the data be read back as a string below.
    CHECK(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Version", REG_SZ, text, sizeof text)
          == ERROR_SUCCESS);
    CHECK(Win32::readRegistryValue(Win32::RegistryRoot::CurrentUser, key, L"Version", value));
    CHECK_EQUAL(value.type, static_cast<unsigned long>(Win32::RegistryString));
    CHECK_EQUAL(std::wstring(reinterpret_cast<const wchar_t *>(value.data.data())),
                std::wstring(text));
    // A key left behind would make the first checks fail in the next run.
    RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
}

// The test runs on the visible desktop: a window it showed could be seen.
TEST_CASE(windowStationOfThisProcessIsVisible)
{
    CHECK(Win32::hasVisibleWindowStation());
}
