/*
 * Checks how Win32 starts, waits for and ends processes, mostly with real children. A typical test
 * builds a command line for the helper program, passes it to one of the runners, then judges the
 * answer, the time taken and what the child left behind: a tick stamp, a record of its command
 * line and standard handles, or a named event that lives only as long as the child. Several time
 * windows lie between the runner's limit and the child's sleep, so changing one number means
 * checking the others. The last tests cover where the bare name of a system tool is looked up.
 */
#include "check.h"
#include "testsupport.h"

#include "platform/windows/win32.h"

#include <cstdio>
#include <functional>

using namespace TestSupport;

namespace {

const char missingProgram[] = "\"C:\\keelview-missing\\absent.exe\" /quiet";

// Quoted, so that a path with spaces stays one token; arguments appended to it have to start with
// a space.
std::string helper()
{
    return '"' + helperPath() + '"';
}

// Taking the string by value gives the runner a writable buffer of its own, so the caller's text
// stays unchanged for a later comparison.
int runHidden(std::string commandLine)
{
    return Win32::runHiddenCommand(commandLine.data());
}

// Answers the child's exit code, -1 when the child outlived timeoutMs, or -2 when it could not be
// started.
int runHiddenToEnd(std::string commandLine, unsigned long timeoutMs)
{
    return Win32::runHiddenCommandToEnd(commandLine.data(), timeoutMs);
}

// The two hidden runners, with what each answers for a child that ends with exitCode and how
// long each waits at most.
struct HiddenRunner
{
    const char *name;
    std::function<int(std::string commandLine, const std::string &systemFolder)> run;
    int result;
    long long boundMs;
};
// Differs from 0, -1 and -2, which the runners give as answers of their own, so a match shows that
// the code came from the child.
const int exitCode = 3010;
// Serves both as the limit handed to the runner and as its boundMs, so the two cannot drift apart.
// It also exceeds the 8000 ms for which the grandchild holds the pipe.
const long long toEndBoundMs = 20000;
const HiddenRunner hiddenRunners[] = {
    {"runHiddenCommand",
     [](std::string commandLine, const std::string &systemFolder) {
         return Win32::runHiddenCommand(commandLine.data(), systemFolder);
     },
     0, 3000},
    {"runHiddenCommandToEnd",
     [](std::string commandLine, const std::string &systemFolder) {
         return Win32::runHiddenCommandToEnd(commandLine.data(), toEndBoundMs, systemFolder);
     },
     exitCode, toEndBoundMs},
};

// Ignores letter case, as Windows does for file names, but does not resolve short names or
// relative paths.
bool samePath(const std::string &a, const std::string &b)
{
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// A system tool planted in the current folder, where process creation would look before the
// system folder.
class PlantedTool
{
public:
    explicit PlantedTool(const std::wstring &name)
    {
        CopyFileW(widen(helperPath()).c_str(), folder.file(name).c_str(), FALSE);
        GetCurrentDirectoryW(MAX_PATH, saved);
        SetCurrentDirectoryW(folder.path().c_str());
    }
    // The body runs before the members are destroyed, so the scratch folder is no longer the
    // current one when its own destructor runs.
    ~PlantedTool() { SetCurrentDirectoryW(saved); }
    PlantedTool(const PlantedTool &) = delete;
    PlantedTool &operator=(const PlantedTool &) = delete;

private:
    ScratchFolder folder;
    wchar_t saved[MAX_PATH];
};

} // namespace

// The child stamps the tick count when it is done, so the runner's return is measured from
// the child's end, whatever its start-up cost under Wine.
TEST_CASE(hiddenCommandReturnsWhenTheChildEndsEvenIfItFloodsThePipe)
{
    // 204800 bytes are 50 of the helper's 4096-byte chunks, and a full pipe blocks the child until
    // someone reads. The spawned grandchild keeps the pipe open for 8 seconds, so a runner that
    // waited for the pipe to close would return long after the child's stamp.
    const std::pair<const char *, std::string> cases[] = {
        {"ends at once", ""},
        {"writes 200 KB", " write 204800"},
        {"leaves a grandchild holding the pipe", " spawn 8000"},
    };
    for (const HiddenRunner &runner : hiddenRunners) {
        for (const auto &[label, arguments] : cases) {
            const Check::Row row(std::string(runner.name) + ": " + label);
            const ScratchFolder folder;
            const std::wstring stampFile = folder.file(L"done.txt");
            const std::string commandLine = helper() + arguments + " stamp \"" + narrow(stampFile)
                + "\" exit " + std::to_string(exitCode);
            // The helper is named by its path, so no system folder is looked in.
            const Stopwatch stopwatch;
            const int answer = runner.run(commandLine, std::string());
            // Read straight after the return and before the stamp file is opened, so file access
            // does not count. GetTickCount64 is the same clock for both processes, which makes the
            // difference meaningful.
            const long long returned = (long long)GetTickCount64();
            const std::vector<std::string> stamp = readLines(stampFile);
            // On a busy machine the child may not even have started within the short bound;
            // the runner must then have waited all of it.
            if (stamp.empty() && stopwatch.elapsedMs() >= runner.boundMs - 50) {
                std::printf("  skipped: the child had not ended within %lld ms\n", runner.boundMs);
                continue;
            }
            CHECK_EQUAL(answer, runner.result);
            CHECK(!stamp.empty());
            if (!stamp.empty())
                CHECK_BETWEEN(returned - std::stoll(stamp[0]), 0LL, 1000LL);
        }
    }
}

TEST_CASE(hiddenCommandStopsWaitingAfterThreeSecondsAndLeavesTheChildRunning)
{
    const char event[] = "keelview-test-slow-child";
    const Stopwatch stopwatch;
    CHECK_EQUAL(runHidden(helper() + " hold " + event + " sleep 10000"), 0);
    // The upper limit stays under the child's 10 second sleep, so a runner that waited for the
    // child to end would miss the window.
    CHECK_BETWEEN(stopwatch.elapsedMs(), 2950LL, 6000LL);
    const HANDLE stillRunning = OpenEventA(SYNCHRONIZE, FALSE, event);
    CHECK(stillRunning != nullptr);
    CloseHandle(stillRunning);
}

TEST_CASE(hiddenCommandToEndWaitsPastThreeSecondsForTheExitCode)
{
    const Stopwatch stopwatch;
    // The sleep has to outlast the three seconds of the other runner and stay within the 10000 ms
    // given here.
    CHECK_EQUAL(runHiddenToEnd(helper() + " sleep 4000 exit 7", 10000), 7);
    CHECK_BETWEEN(stopwatch.elapsedMs(), 4000LL, 10000LL);
}

TEST_CASE(hiddenCommandToEndTerminatesAChildPastItsBound)
{
    const char event[] = "keelview-test-overdue-child";
    const Stopwatch stopwatch;
    CHECK_EQUAL(runHiddenToEnd(helper() + " hold " + event + " sleep 20000", 3000), -1);
    CHECK_BETWEEN(stopwatch.elapsedMs(), 3000LL, 8000LL);
    // The event disappears with its last handle, which the child holds. Finding no such name well
    // before the 20 second sleep is over shows that the child was ended and not just abandoned.
    const HANDLE stillRunning = OpenEventA(SYNCHRONIZE, FALSE, event);
    CHECK(stillRunning == nullptr);
    if (stillRunning)
        CloseHandle(stillRunning);
}

TEST_CASE(hiddenCommandLineReachesTheChildUnchangedWithItsOutputInThePipe)
{
    const HelperRecord record;
    // None of these arguments is a step, so the helper ignores them and ends with 0. The space
    // after \xAC is needed: an "e" directly behind it would be read as another hex digit.
    const std::string commandLine = helper() + " \"a b\" \"c\\\"d\" \xC3\xBC\xE2\x82\xAC end";
    CHECK_EQUAL(runHidden(commandLine), 0);
    CHECK_EQUAL(record.commandLine(), commandLine);
    CHECK_EQUAL(record.standardChannels(), std::string("stdout=pipe stderr=pipe"));
}

TEST_CASE(processCreationFailureIsReported)
{
    CHECK_EQUAL(runHidden(missingProgram), -1);
    // Here -2 means not started, because -1 already stands for a child that ran past its limit.
    // runHiddenCommand answers -1 instead, since running past its limit gives 0.
    CHECK_EQUAL(runHiddenToEnd(missingProgram, 10000), -2);
    CHECK_EQUAL(Win32::executeCommand(widen(missingProgram), 10000), -2);
    CHECK(!Win32::launchProcess(widen(missingProgram)));
}

TEST_CASE(executeCommandWaitsForTheExitCode)
{
    const Stopwatch stopwatch;
    CHECK_EQUAL(Win32::executeCommand(widen(helper() + " sleep 700 exit 7"), 30000), 7);
    CHECK_BETWEEN(stopwatch.elapsedMs(), 700LL, 10000LL);
}

TEST_CASE(executeCommandStopsWaitingAtItsBound)
{
    const Stopwatch stopwatch;
    CHECK_EQUAL(Win32::executeCommand(widen(helper() + " sleep 20000 exit 7"), 1000), -1);
    CHECK_BETWEEN(stopwatch.elapsedMs(), 1000LL, 10000LL);
}

TEST_CASE(launchProcessDoesNotWait)
{
    const HelperRecord record;
    const std::string commandLine = helper() + " sleep 8000 \"x y\"";
    const Stopwatch stopwatch;
    CHECK(Win32::launchProcess(widen(commandLine)));
    CHECK_BETWEEN(stopwatch.elapsedMs(), 0LL, 6000LL);
    // The launch returns without waiting, so the record may not exist yet. The helper writes it
    // before its first step, hence well before the sleep ends.
    CHECK(record.waitWritten(10000));
    CHECK_EQUAL(record.commandLine(), commandLine);
}

// A removal handed over by the setup copy in the product folder ends every other program
// running from there, but never that copy, which waits for it to end.
TEST_CASE(endProgramsRunningFromSparesTheParentThatWaitsForIt)
{
    const ScratchFolder product;
    const std::string copy = narrow(product.file(L"helper.exe"));
    CHECK(CopyFileA(helperPath().c_str(), copy.c_str(), TRUE));
    std::string siblingLine = '"' + copy + "\" sleep 60000";
    STARTUPINFOA startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION sibling {};
    CHECK(CreateProcessA(nullptr, siblingLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &sibling));

    // The copy runs the helper, which lies outside the product folder, with "endfrom" and that
    // folder. The helper ends the sibling, spares the waiting copy and exits with 0, and the copy
    // passes that 0 on. A program that could not be ended would turn it into 4.
    CHECK_EQUAL(Win32::executeCommand(widen('"' + copy + "\" handover " + helper()), 60000), 0);
    CHECK_EQUAL(WaitForSingleObject(sibling.hProcess, 10000), DWORD(WAIT_OBJECT_0));
    // Matters only when the wait above failed; it keeps the sibling from running on for the rest
    // of its minute.
    TerminateProcess(sibling.hProcess, 0);
    CloseHandle(sibling.hThread);
    CloseHandle(sibling.hProcess);
}

TEST_CASE(systemToolPathFollowsTheFirstToken)
{
    struct Case
    {
        std::string commandLine;
        std::string path;
    };
    // The first token ends at a space or tab, leading spaces are skipped, and letter case and a
    // missing ".exe" make no difference. A quoted token, a full path or a longer name such as
    // "msiexecx" gives an empty path.
    const Case cases[] = {
        {"msiexec /x \"C:\\Keelview\\package.msi\" /quiet", "C:\\Sys\\msiexec.exe"},
        {"MSIEXEC.EXE /i package.msi", "C:\\Sys\\msiexec.exe"},
        {"SC.EXE STOP \"ZQ Keelview Service\"", "C:\\Sys\\sc.exe"},
        {"sc delete service", "C:\\Sys\\sc.exe"},
        {"taskkill /im QuorvelKeelview.exe /f", "C:\\Sys\\taskkill.exe"},
        {"TaskKill.Exe\t/f", "C:\\Sys\\taskkill.exe"},
        {"  msiexec", "C:\\Sys\\msiexec.exe"},
        {"\"msiexec\" /x package.msi", ""},
        {"\"C:\\Program Files (x86)\\Quor Vel\\Keelview\\vcredist_x86.exe\" /quiet", ""},
        {"C:\\Windows\\system32\\msiexec.exe /x package.msi", ""},
        {"msiexecx /x", ""},
        {"scx", ""},
        {".exe", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        const Check::Row row(c.commandLine);
        CHECK_EQUAL(Win32::systemToolPath(c.commandLine, "C:\\Sys"), c.path);
        CHECK_EQUAL(Win32::systemToolPath(widen(c.commandLine), L"C:\\Sys"), widen(c.path));
    }
}

TEST_CASE(hiddenSystemToolStartsFromTheSystemFolderWithItsCommandLineAsGiven)
{
    const ScratchFolder systemFolder;
    CopyFileW(widen(helperPath()).c_str(), systemFolder.file(L"msiexec.exe").c_str(), FALSE);
    const std::string commandLine =
        "msiexec /x \"C:\\Keelview Test\\package.msi\" /quiet exit " + std::to_string(exitCode);
    for (const HiddenRunner &runner : hiddenRunners) {
        const Check::Row row(runner.name);
        // A fresh record for each runner, so the second cannot pass on what the first one's child
        // wrote.
        const HelperRecord record;
        CHECK_EQUAL(runner.run(commandLine, narrow(systemFolder.path())), runner.result);
        CHECK(samePath(record.modulePath(), narrow(systemFolder.file(L"msiexec.exe"))));
        CHECK_EQUAL(record.commandLine(), commandLine);
    }
}

TEST_CASE(systemToolPlantedInTheCurrentFolderIsNeverStarted)
{
    struct Case
    {
        const char *label;
        const wchar_t *plantedName;
        std::string commandLine;
        std::function<void(const std::string &)> run;
    };
    const Case cases[] = {
        {"runHiddenCommand", L"msiexec.exe", "msiexec /x \"C:\\Keelview Test\\package.msi\" /quiet",
         [](const std::string &commandLine) { runHidden(commandLine); }},
        {"runHiddenCommandToEnd", L"msiexec.exe",
         "msiexec /x \"C:\\Keelview Test\\package.msi\" /quiet",
         [](const std::string &commandLine) { runHiddenToEnd(commandLine, 10000); }},
        {"executeCommand", L"taskkill.exe", "taskkill /im keelview-test-absent.exe /f",
         [](const std::string &commandLine) { Win32::executeCommand(widen(commandLine), 10000); }},
        {"launchProcess", L"sc.exe", "SC.EXE query keelview-test-absent",
         [](const std::string &commandLine) {
             Win32::launchProcess(widen(commandLine));
             Sleep(3000); // a planted tool would have started by now
         }},
    };
    for (const Case &c : cases) {
        const Check::Row row(c.label);
        const PlantedTool planted(c.plantedName);
        const HelperRecord record;
        c.run(c.commandLine);
        // The planted tool is a copy of the helper, which writes its record before it looks at its
        // arguments, so a missing record means that it never ran.
        CHECK(!record.written());
    }
}
