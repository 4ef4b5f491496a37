/*
 * Drives installations in a temporary host and compares what they leave behind: files, links,
 * registry text, and the ordered list of waits and launches that the host's recorder collects.
 * Some tests click through a window; others fill a WorkerContext by hand and run an InstallThread
 * directly, so they can set what the worker believes about the earlier version. Each test prepares
 * the host first, then takes its picture of the entries or the registry, and only then starts the
 * run, because the later comparison must include the prepared entries. Faults come from entries
 * put in the way, a full disk, or replaced platform hooks that answer for the runtime installer or
 * hold the worker.
 */
#include "install/installthread.h"
#include "registry/uninstallentry.h"
#include "testsupport/endtoend.h"
#include "testsupport/fulldisk.h"
#include "testsupport/registryseed.h"

#include <optional>

#include <QSemaphore>

using namespace EndToEnd;

// Installation from the click on Install to Finish, its failures and their
// clean-up, in a throwaway host.
class TestInstallSequence : public QObject
{
    Q_OBJECT

private slots:
    void firstInstallation();
    // Qt Test calls a slot ending in _data before the test of the same name, then runs that test
    // once for each row. QFETCH finds a column by its name and type, so both must agree between
    // the pair.
    void finishLaunchesTheInstalledProgram_data();
    void finishLaunchesTheInstalledProgram();
    void failedInstallation_data();
    void failedInstallation();
    void failureKeepsTheRecordOfAnUpgrade_data();
    void failureKeepsTheRecordOfAnUpgrade();
    void earlierSetupProgramKeptUnderItsVersion_data();
    void earlierSetupProgramKeptUnderItsVersion();
    void failedRunLeavesNothingOfItself_data();
    void failedRunLeavesNothingOfItself();
    void runtimeInstallerIsWaitedForAndJudged_data();
    void runtimeInstallerIsWaitedForAndJudged();
    void setupCopyRunFromItsPlaceStays();
    void closingTheWindowWaitsForTheWorker_data();
    void closingTheWindowWaitsForTheWorker();
};

namespace {

// Compared as the whole message, so a failure that shows more text than this also fails the tests.
const QString failureMessage = QStringLiteral("The Installation failed. Please try again later.");
const QString cultureKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Quorvel\\Keelview");

// Files named as the product's own in the current folder, where a clean-up
// with a relative install folder would look.
const QStringList currentFolderCanaries {"Current/QuorvelKeelview.exe",
                                         "Current/QuorvelKeelviewSetup.exe", "Current/Img/mbr.bin",
                                         "Current/usb_config.xml"};

// Hidden files count and symbolic links do not, so the sum covers just the bytes stored below the
// folder itself. The total is what the EstimatedSize value is checked against.
qint64 bytesBelow(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        bytes += QFileInfo(it.next()).size();
    return bytes;
}

// Builds a section with its header and closing blank line. Searching for the whole text therefore
// demands these values in this order, with no further value before, between or after them.
QString registrySection(const QString &key, const QStringList &values)
{
    return QLatin1Char('[') + key + QStringLiteral("]\r\n") + values.join(QStringLiteral("\r\n"))
        + QStringLiteral("\r\n\r\n");
}

// The value lines of a key's section in a registry file.
QStringList sectionLines(const QString &registryText, const QString &key)
{
    const QString header = QLatin1Char('[') + key + QStringLiteral("]\r\n");
    const int start = registryText.indexOf(header);
    if (start < 0)
        return {};
    // The blank line after the last value ends the section. For [K] followed by the line "A"="1",
    // the header with its line end has 5 characters and the blank line is found at 12, so 12 - 0 -
    // 5 = 7 characters remain: the value line without its line end. A key that is not there gives
    // an empty list, not a failure.
    const int end = registryText.indexOf(QStringLiteral("\r\n\r\n"), start);
    return registryText.mid(start + header.size(), end - start - header.size())
        .split(QStringLiteral("\r\n"));
}

// The names of value lines, in their order.
QStringList namesOf(const QStringList &lines)
{
    QStringList names;
    // Cuts at the first equals sign, so one inside the value does no harm. The quotes around the
    // name stay, and a list to compare with must have them too.
    for (const QString &line : lines)
        names << line.section(QLatin1Char('='), 0, 0);
    return names;
}

// A path as a registry file writes it: backslashes, each doubled.
QString escaped(const QString &path)
{
    return backslashed(path).replace("\\", "\\\\");
}

// The clean-up's waits after a failure: one per rule, then the fixed ones.
QStringList rollbackRequests()
{
    // The list adds up to 1000 + 25 * 100 + 5 * 300 + 1000 = 6000 ms of requested waits. It is the
    // same wherever the run failed, so a test appends it to the requests made before the failure.
    return QStringList {"sleep 1000"} + repeated(QStringLiteral("sleep 100"), 25)
        + repeated(QStringLiteral("sleep 300"), 5) + QStringList {"sleep 1000"};
}

// Puts an entry where the installation needs another, replacing an empty folder.
void putInTheWay(const Host &host, const QString &entry)
{
    // rmdir removes a folder only if it is empty, and its result is ignored: where nothing stands
    // there or the folder has content, it changes nothing. Entries that belong inside an
    // obstacle's folder thus keep that folder.
    QDir().rmdir(host.path(entry));
    host.create(entry);
}

// Lets a worker that waits go on once the window is being taken down.
class ReleaseOnHide : public QObject
{
public:
    // The semaphore is borrowed and must outlive the filter. Hide is sent while the window is
    // being destroyed, which is the moment when the worker may go on.
    explicit ReleaseOnHide(QSemaphore *released)
        : released(released)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            released->release();
        // False passes the event on, so the window still handles its own hiding. Returning true
        // would swallow it and change the very shutdown under test.
        return false;
    }

private:
    QSemaphore *released;
};

} // namespace

void TestInstallSequence::firstInstallation()
{
    Host host;
    seedCulture(QStringLiteral("en-US"));
    // Three leftovers with different fates: the user's own link must survive, while the old link
    // and the setup program in the temporary folder must be gone at the end.
    for (const QString &entry : {legacyLink, QStringLiteral("Desktop/My Keelview.lnk"),
                                 QStringLiteral("Temp/QuorvelKeelviewSetup.exe")})
        host.create(entry);
    Window window;
    QCOMPARE(window.action()->text(), QStringLiteral("Install"));
    window.action()->click();
    QVERIFY(window.waitForEnd(InstallDone));

    QVERIFY(window.message().startsWith(
        QStringLiteral("Quor Vel Keelview version 2.3.1.0 was successfully installed.")));
    QCOMPARE(window.action()->text(), QStringLiteral("Finish"));
    QVERIFY(!window.widget<QPushButton>("butAction_2")->isVisible());
    QCOMPARE(window.barValues(), barOfOneRun());
    const QString installFolder = host.path(productFolder);
    // The whole list of requests is compared, so an additional wait, a missing one or a changed
    // order fails here.
    QCOMPARE(host.recorder.events(), installRequests(backslashed(installFolder), false, 65));

    const QStringList files = filesBelow(installFolder);
    // 363 files plus the setup program's copy of itself. A change in the number of installed files
    // must be followed here and in the count of earlierSetupProgramKeptUnderItsVersion.
    QCOMPARE(files.size(), 363 + 1);
    // The setup program that copies itself is whatever executable is running, here this test, so
    // the copy must equal the test's own file byte for byte.
    QCOMPARE(contentOf(installFolder + "QuorvelKeelviewSetup.exe"),
             contentOf(QCoreApplication::applicationFilePath()));
    QCOMPARE(contentOf(installFolder + "Img/mbr.bin"), contentOf(":/Img/mbr.bin"));
    QCOMPARE(contentOf(installFolder + "usb_config.xml"), contentOf(":/infos/usb_config.xml"));
    QVERIFY(QFileInfo(installFolder + "vcredist_x86.exe").isExecutable());
    // The pattern accepts no further slash after translations/, so a file in a folder below it
    // would not be counted among the 16.
    QCOMPARE(files.filter(QRegularExpression("^translations/[^/]*\\.qm$")).size(), 16);
    QVERIFY(files.filter(QStringLiteral("qtwebengine_locales")).isEmpty());

    // An exact list: it shows that the user's link stayed, that the new one was made, and that no
    // other file is left on the desktop.
    QCOMPARE(filesBelow(host.path("Desktop")),
             QStringList({"My Keelview.lnk", "Quor Vel Keelview.lnk"}));
    QCOMPARE(QFileInfo(host.path(currentLink)).symLinkTarget(),
             installFolder + "QuorvelKeelview.exe");
    QVERIFY(!QFileInfo::exists(host.path("Temp/QuorvelKeelviewSetup.exe")));

    const QString machine = host.machineRegistryText();
    // InstallPath is expected with the folder as the host gives it, neither turned to backslashes
    // nor doubled, unlike the paths of the uninstall entry below. The section is matched as one
    // block, so the order of the values matters too.
    const QString recordSection =
        registrySection("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Quor Vel\\Keelview",
                        {R"("CurrentVersion"="2.3.1.0")", R"("CurrentSrvVersion"="1.2.0")",
                         R"("isInstalled"=dword:00000003)", R"("CurrentCulture"="en-US")",
                         R"("InstallPath"=")" + installFolder + '"', R"("IsCachePolicy"="0")",
                         R"("StartMinimized"="0")", R"("StartWithWindows"="0")"});
    QVERIFY2(machine.contains(recordSection), qPrintable(machine));
    const QString setupCopy = installFolder + "QuorvelKeelviewSetup.exe";
    const QString escapedCopy = escaped(setupCopy);
    // EstimatedSize is in units of 1024 bytes, written as eight hexadecimal digits: 3145728 bytes
    // shifted right by 10 give 3072, written 00000c00. The folder is measured after the run, so
    // the setup copy is part of the sum. Both uninstall commands hold escaped quotes around the
    // program's path, since the install folder's path contains spaces.
    const QStringList relied {
        QStringLiteral(R"("EstimatedSize"=dword:%1)")
            .arg(bytesBelow(installFolder) >> 10, 8, 16, QLatin1Char('0')),
        R"("DisplayName"="Quor Vel Keelview")",
        R"("Publisher"="Quor Vel Corporation or its affiliates")",
        R"("DisplayVersion"="2.3.1.0")",
        R"("InstallSource"=")" + escaped(QCoreApplication::applicationDirPath() + '/') + '"',
        R"("DisplayIcon"=")" + escapedCopy + '"',
        R"("UninstallString"="\")" + escapedCopy + R"(\"")",
        R"("QuietUninstallString"="\")" + escapedCopy + R"(\" /uninstall /quiet")",
        R"("InstallLocation"=")" + escaped(installFolder) + '"',
        R"("InstallDate"=")" + QDate::currentDate().toString("yyyyMMdd") + '"',
        R"("VersionMajor"=dword:00000002)",
        R"("VersionMinor"=dword:00000003)",
        R"("NoModify"=dword:00000001)",
        R"("NoRepair"=dword:00000001)"};
    const QStringList entryLines = sectionLines(machine, entryKey);
    for (const QString &line : relied)
        QVERIFY2(entryLines.contains(line), qPrintable(line));
    // The loop above checks the contents of chosen values; this compares the names of the whole
    // section, in order, with the table in UninstallEntry. A value written without a place in the
    // table, or one left out, fails here.
    QStringList names;
    for (const UninstallEntry::Value &value : UninstallEntry::values())
        names << QLatin1Char('"') + QLatin1String(value.name) + QLatin1Char('"');
    QCOMPARE(namesOf(entryLines), names);
}

void TestInstallSequence::finishLaunchesTheInstalledProgram_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::addRow("recorded launch") << true;
    QTest::addRow("real launch") << false;
}

// Finish starts the installed program, quoted, with backslashes, and ends the
// setup two seconds later.
void TestInstallSequence::finishLaunchesTheInstalledProgram()
{
    QFETCH(bool, recorded);
    Host host;
    seedCulture(QStringLiteral("en-US"));
    Window window;
    window.action()->click();
    QVERIFY(window.waitForEnd(InstallDone));
    // Drops the installation's own requests, so that the lists below hold only what the click on
    // Finish causes.
    host.recorder.clear();
    Platform::Hooks hooks = Platform::hooks();
    // Without a hook the launch is carried out for real: the recorder then sees just the wait, and
    // the proof is the line that the started program leaves in launched.log.
    if (!recorded)
        hooks.launchApplication = nullptr;
    const Platform::ScopedHooks launch(hooks);

    QCOMPARE(window.exitCodeAfterClick(), 0);

    const QString program = host.path(productFolder) + "QuorvelKeelview.exe";
    if (recorded) {
        QCOMPARE(host.recorder.events(),
                 QStringList({"launch \"" + backslashed(program) + '"', "sleep 2000"}));
    } else {
        QCOMPARE(host.recorder.events(), QStringList({"sleep 2000"}));
        // The program runs as a process of its own and may write its line after the setup has
        // ended, hence the repeated look for up to ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(contentOf(host.path("launched.log")),
                                  QByteArray("QuorvelKeelview.exe\n"), 10000);
    }
}

void TestInstallSequence::failedInstallation_data()
{
    QTest::addColumn<QString>("obstacle"); // an entry put in the way first
    QTest::addColumn<QStringList>("requestsBeforeFailure");
    QTest::addColumn<int>("peak"); // the highest progress value before the failure

    const QStringList beforeFolders {"sleep 500", "sleep 500", "sleep 500"};
    // Rows are labelled by how far the run gets. In the A rows a file stands where a folder is
    // needed, so the run stops after its first three waits with the bar at 3.
    QTest::addRow("A: program-files folder is a file")
        << QStringLiteral("Program Files (x86)") << beforeFolders << 3;
    QTest::addRow("A: company folder is a file")
        << QStringLiteral("Program Files (x86)/Quor Vel") << beforeFolders << 3;
    QTest::addRow("A: product folder is a file")
        << QStringLiteral("Program Files (x86)/Quor Vel/Keelview") << beforeFolders << 3;
    // Rules 1 to 11 are applied; rule 12's file cannot replace the folder.
    QTest::addRow("B: a folder where a plain rule's file goes")
        << productFolder + "Img/mbr.bin/" << beforeFolders << 4 + 11;
    QTest::addRow("C: desktop is a file")
        << QStringLiteral("Desktop") << beforeFolders + QStringList {"sleep 10000", "sleep 1000"}
        << 32;
}

// Each failure is cleaned up, leaving what was there before and nothing of
// the run, and reported; Finish then ends the program.
void TestInstallSequence::failedInstallation()
{
    QFETCH(QString, obstacle);
    QFETCH(QStringList, requestsBeforeFailure);
    QFETCH(int, peak);
    Host host;
    seedCulture(QStringLiteral("en-US"));
    putInTheWay(host, obstacle);
    for (const QString &canary : currentFolderCanaries)
        host.create(canary);
    // Taken after the obstacle and the canaries are in place: the comparison at the end then also
    // catches a clean-up that deletes in the current folder.
    const QStringList before = host.entries();
    Window window;
    window.action()->click();
    QVERIFY(window.waitForEnd(InstallFailed));

    QCOMPARE(window.message(), failureMessage);
    QCOMPARE(window.action()->text(), QStringLiteral("Finish"));
    QVERIFY(!window.widget<QPushButton>("butAction_2")->isVisible());
    QVERIFY(!window.widget<QProgressBar>("progressBar")->isVisible());
    // The bar starts at 0, climbs to the peak and goes back one step at a time. A peak of 3 gives
    // 0, 1, 2, 3, 2, 1, 0; the peak itself is shown once, because the way down begins one below
    // it.
    QList<int> countDown = countFrom(0, peak - 1);
    std::reverse(countDown.begin(), countDown.end());
    QCOMPARE(window.barValues(), QList<int>({0}) + countFrom(1, peak) + countDown);
    QCOMPARE(host.recorder.events(), requestsBeforeFailure + rollbackRequests());

    QCOMPARE(host.entries(), before);
    // The remembered culture stood there before the run.
    QCOMPARE(registryValue(cultureKey, "CurrentCulture").toString(), QStringLiteral("en-US"));

    // After a failure Finish must still end the program with code 0, but must not start the
    // application, which is no longer there.
    QCOMPARE(window.exitCodeAfterClick(), 0);
    QVERIFY(host.recorder.events("launch").isEmpty());
}

void TestInstallSequence::failureKeepsTheRecordOfAnUpgrade_data()
{
    QTest::addColumn<bool>("upgrade");
    QTest::addRow("first installation") << false;
    QTest::addRow("upgrade") << true;
}

// A run that fails leaves the record that stood before as it was, an older
// version's included.
void TestInstallSequence::failureKeepsTheRecordOfAnUpgrade()
{
    QFETCH(bool, upgrade);
    Host host;
    seedInstalledRecord("2.2.0.0", "1.1.0", host.path(productFolder));
    // A file in place of the desktop folder lets the run get past the program files before it
    // fails, so there is work to undo.
    putInTheWay(host, "Desktop");
    WorkerContext context;
    // The comparison is set by hand and not derived from the seeded record. In the first row the
    // worker therefore acts as in a first installation although a record exists, and must leave
    // that record alone all the same.
    context.payloadNewer = upgrade;
    context.versionComparison = upgrade ? PayloadNewer : NotInstalled;
    context.setupState = Installing;
    InstallThread worker(&context);

    const QList<int> progress = runWorker(worker);

    QCOMPARE(context.setupState.load(), int(InstallFailed));
    QCOMPARE(context.textRequests.load(), 1);
    QCOMPARE(context.viewRequests.load(), 1);
    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), QStringLiteral("2.2.0.0"));
    // An upgrade counts no step before its final count, so the clean-up starts from 0.
    QCOMPARE(progress.first(), upgrade ? -1 : 1);
}

void TestInstallSequence::earlierSetupProgramKeptUnderItsVersion_data()
{
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("kept"); // the earlier setup program's name, if any
    QTest::addRow("version") << "2.2.0.0"
                             << "QuorvelKeelviewSetup.exe.2.2.0.0";
    // The recorded text would become part of a file name, so this row and the next try to lead out
    // of the install folder. In all rows but the first, no earlier copy may be kept.
    QTest::addRow("parent folders") << "/../../../../Desktop/planted"
                                    << "";
    QTest::addRow("backslashes") << "\\..\\..\\planted"
                                 << "";
    QTest::addRow("empty") << ""
                           << "";
    // In a regular expression a dollar sign also matches before a final newline, so this row fails
    // a version check that relies on it.
    QTest::addRow("trailing newline") << "2.2.0.0\n"
                                      << "";
    QTest::addRow("suffix") << "2.2.0.0-rc1"
                            << "";
}

// The recorded version names the kept copy only when it is a version.
void TestInstallSequence::earlierSetupProgramKeptUnderItsVersion()
{
    QFETCH(QString, recorded);
    QFETCH(QString, kept);
    Host host;
    seedInstalledRecord(recorded, QString(), host.path(productFolder));
    host.create(productFolder + "QuorvelKeelviewSetup.exe");
    // Everything but the program files and the links on the desktop and in the Start menu.
    const QRegularExpression elsewhere(
        "^(?!Program Files|Desktop/Quor Vel Keelview.lnk|ProgramData/.*/Quor Vel Keelview.lnk)");
    // A copy that escaped to another place, such as Desktop/planted, would appear as a new entry
    // in this list. Only the places that an installation has to change are left out of it.
    const QStringList outside = host.entries().filter(elsewhere);
    WorkerContext context;
    // The worker takes the recorded version from the settings, so they must be read before it
    // starts. The ordinary settings are read only if the legacy ones were not.
    if (!context.settings->ReadLegacySettings())
        context.settings->ReadSettings();
    context.setupState = Installing;
    InstallThread worker(&context);
    runWorker(worker);

    QCOMPARE(context.setupState.load(), int(InstallDone));
    const QStringList copies =
        QDir(host.path(productFolder)).entryList({"QuorvelKeelviewSetup.exe*"}, QDir::AllEntries);
    // The filter needs at least one character and so drops the empty name of the rows that keep
    // nothing. For the first row both names must be there, for the others only the new setup
    // program.
    QCOMPARE(copies,
             QStringList({"QuorvelKeelviewSetup.exe", kept}).filter(QRegularExpression(".")));
    // The host fills a created file with its own entry name, so this text proves that the kept
    // file is the earlier program and not a second copy of the new one.
    if (!kept.isEmpty())
        QCOMPARE(contentOf(host.path(productFolder) + kept),
                 (productFolder + "QuorvelKeelviewSetup.exe").toUtf8());
    QCOMPARE(host.entries().filter(elsewhere), outside);
    // Counts from the company folder, one level above the product folder, so a file put beside the
    // product folder is noticed as well: 365 files with a kept copy, 364 without.
    QCOMPARE(filesBelow(host.path(companyFolder)).size(), 363 + 1 + (kept.isEmpty() ? 0 : 1));
}

// When the disk becomes full during a run.
enum class DiskFull { Never, FromTheStart, AtTheLastTwoRules, AtTheRecord };
// Lets the enumeration be the type of a test data column and be fetched from it.
Q_DECLARE_METATYPE(DiskFull)

void TestInstallSequence::failedRunLeavesNothingOfItself_data()
{
    QTest::addColumn<QStringList>("before"); // entries below the host root
    QTest::addColumn<DiskFull>("diskFull");
    QTest::addColumn<bool>("upgrade");

    const QString otherProduct = companyFolder + "Other/readme.txt";
    const QString ownFile = productFolder + "bearer/mine.dll";
    const struct
    {
        const char *name;
        QStringList before;
        DiskFull diskFull;
    } cases[] = {
        {"A: company folder is a file", {"Program Files (x86)/Quor Vel"}, DiskFull::Never},
        {"B: a folder where a plain rule's file goes",
         {productFolder + "Img/mbr.bin/", otherProduct, ownFile},
         DiskFull::Never},
        {"B: a program where a folder goes",
         {productFolder + "platforms", otherProduct},
         DiskFull::Never},
        {"B: a folder where the program goes",
         {productFolder + "QuorvelKeelview.exe/", otherProduct, ownFile},
         DiskFull::Never},
        {"C: desktop is a file", {"Desktop", otherProduct, ownFile}, DiskFull::Never},
        {"a folder where the setup copy goes",
         {productFolder + "QuorvelKeelviewSetup.exe/", otherProduct},
         DiskFull::Never},
        {"full disk from the start", {otherProduct, ownFile}, DiskFull::FromTheStart},
        {"full disk at the last two rules", {otherProduct, ownFile}, DiskFull::AtTheLastTwoRules},
        {"full disk at the record", {otherProduct, ownFile}, DiskFull::AtTheRecord},
    };
    // An upgrade's deployment sends no progress to tell its last rules by.
    for (const auto &row : cases) {
        // Nine cases, each as a first installation and as an upgrade, less the one combination
        // skipped below, make 17 rows.
        for (const bool upgrade : {false, true}) {
            if (upgrade && row.diskFull == DiskFull::AtTheLastTwoRules)
                continue;
            QTest::addRow("%s, %s", row.name, upgrade ? "upgrade" : "first installation")
                << row.before << row.diskFull << upgrade;
        }
    }
}

// Whatever fails, the run takes away every file, folder, link and record it
// made, keeps what was there, and ends failed.
void TestInstallSequence::failedRunLeavesNothingOfItself()
{
    QFETCH(QStringList, before);
    QFETCH(DiskFull, diskFull);
    QFETCH(bool, upgrade);
    Host host;
    // Another company's key gives the registry file content that the run does not own, so the byte
    // comparison at the end also shows that the clean-up spared it.
    seedRegistry(RegistryKey::MachineScope, "Other Company", {{"Kept", "yes"}});
    if (upgrade)
        seedInstalledRecord("2.2.0.0", "1.1.0", host.path(productFolder));
    for (const QString &entry : before)
        putInTheWay(host, entry);
    const QStringList entries = host.entries();
    const QByteArray machineRegistry = contentOf(host.fixture.machineRegistryFile());
    WorkerContext context;
    context.payloadNewer = upgrade;
    context.versionComparison = upgrade ? PayloadNewer : NotInstalled;
    context.setupState = Installing;
    InstallThread worker(&context);

    // Set by this thread before the start or by the worker during the run, and reset here only
    // after wait has returned. The two threads never use it at the same time, which is why it
    // needs no lock.
    std::optional<FullDisk> full;
    if (diskFull == DiskFull::FromTheStart)
        full.emplace();
    // Deployment counts one step per rule from 5 in a first installation.
    QObject::connect(
        &worker, &SetupWorker::UpdateProgress, &worker,
        [&](int value) {
            // Rule 22 reports 4 + 22 = 26, so the disk is full when the last two rules begin. The
            // connection must be direct: this thread sits in wait and handles no queued signals,
            // and the disk has to fill before the worker goes on. The check of full keeps the disk
            // from being filled twice.
            if (diskFull == DiskFull::AtTheLastTwoRules && value == 4 + 22 && !full)
                full.emplace();
        },
        Qt::DirectConnection);
    Platform::Hooks hooks = Platform::hooks();
    // The capture copies the recording hook before the member is overwritten, so the command is
    // still recorded and answered as before. The disk fills when the first hidden command is asked
    // for, after deployment and before the record is written.
    hooks.runHiddenCommandToEnd =
        [&, record = hooks.runHiddenCommandToEnd](const QByteArray &line, unsigned long timeoutMs) {
            if (diskFull == DiskFull::AtTheRecord && !full)
                full.emplace();
            return record(line, timeoutMs);
        };
    const Platform::ScopedHooks filling(hooks);
    worker.start();
    worker.wait();
    // Ends the full disk before the checks, so they read the host under ordinary conditions.
    full.reset();

    QCOMPARE(context.setupState.load(), int(InstallFailed));
    QCOMPARE(context.viewRequests.load(), 1);
    QCOMPARE(host.entries(), entries);
    QCOMPARE(contentOf(host.fixture.machineRegistryFile()), machineRegistry);
}

void TestInstallSequence::runtimeInstallerIsWaitedForAndJudged_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("state");
    // 3010 and 1638 are Windows Installer codes that leave a usable runtime, so they count as
    // success although they are not 0. The last two rows use the platform layer's own values for a
    // command that gave no exit code.
    QTest::addRow("installed") << 0 << int(InstallDone);
    QTest::addRow("installed, restart needed") << 3010 << int(InstallDone);
    QTest::addRow("already installed") << 1638 << int(InstallDone);
    QTest::addRow("failed") << 1603 << int(InstallFailed);
    QTest::addRow("still running at the bound")
        << int(Platform::CommandStillRunning) << int(InstallFailed);
    QTest::addRow("not started") << int(Platform::CommandNotStarted) << int(InstallFailed);
}

// The runtime installer is waited for minutes, not seconds, and an
// installation whose runtime did not install fails and is cleaned up: Finish
// never starts the application without its runtime.
void TestInstallSequence::runtimeInstallerIsWaitedForAndJudged()
{
    QFETCH(int, exitCode);
    QFETCH(int, state);
    Host host;
    seedCulture(QStringLiteral("en-US"));
    const QStringList before = host.entries();
    QList<unsigned long> bounds;
    Platform::Hooks hooks = Platform::hooks();
    // Answers in place of the real installer, with the row's code for the runtime and 0 for other
    // commands. It notes the time limit of every hidden command.
    hooks.runHiddenCommandToEnd = [&](const QByteArray &line, unsigned long timeoutMs) {
        bounds.append(timeoutMs);
        return line.contains("vcredist_x86.exe") ? exitCode : 0;
    };
    const Platform::ScopedHooks runtime(hooks);
    Window window;
    window.action()->click();
    QVERIFY(window.waitForEnd(state));

    // One element means that a single hidden command was run, with a limit of 10 * 60 * 1000 =
    // 600000 ms.
    QCOMPARE(bounds, QList<unsigned long>({10 * 60 * 1000}));
    if (state == InstallFailed) {
        QCOMPARE(window.message(), failureMessage);
        QCOMPARE(host.entries(), before);
    }
    QCOMPARE(window.exitCodeAfterClick(), 0);
    QCOMPARE(host.recorder.events("launch").size(), state == InstallDone ? 1 : 0);
}

// Started from its place in the install folder (its record lost), the setup
// program neither copies itself nor keeps a copy of itself.
void TestInstallSequence::setupCopyRunFromItsPlaceStays()
{
    Host host;
    host.create(productFolder + "QuorvelKeelviewSetup.exe");
    WorkerContext context;
    // The worker is told that it runs from the very file it would otherwise write. Copying would
    // then have the same file as source and target, and setting an earlier program aside would
    // move the running one.
    context.setupProgram = host.path(productFolder + "QuorvelKeelviewSetup.exe");
    context.setupState = Installing;
    InstallThread worker(&context);
    runWorker(worker);

    QCOMPARE(context.setupState.load(), int(InstallDone));
    // The file still holds the text it was created with, so it was neither overwritten nor
    // replaced.
    QCOMPARE(contentOf(context.setupProgram),
             (productFolder + "QuorvelKeelviewSetup.exe").toUtf8());
    QCOMPARE(filesBelow(host.path(productFolder)).filter("QuorvelKeelviewSetup"),
             QStringList({"QuorvelKeelviewSetup.exe"}));
}

void TestInstallSequence::closingTheWindowWaitsForTheWorker_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<int>("blockedWait");
    // The wait picks the point where the worker is held: 10000 ms occurs while installing, 5000 ms
    // while removing. Should these waits change in the sequences, the rows must follow, or the
    // worker is never held and the test fails.
    QTest::addRow("while installing") << false << 10000;
    QTest::addRow("while removing") << true << 5000;
}

// The worker is held at one of its waits until the window is being destroyed;
// the window must let it finish its whole sequence first.
void TestInstallSequence::closingTheWindowWaitsForTheWorker()
{
    QFETCH(bool, installed);
    QFETCH(int, blockedWait);
    Host host;
    seedCulture(QStringLiteral("en-US"));
    // With the payload's own version recorded as installed, the same button starts a removal
    // instead of an installation.
    if (installed)
        seedInstalledRecord(payloadVersion, QString(), host.path(productFolder));
    QSemaphore reached;
    QSemaphore released;
    Platform::Hooks hooks = Platform::hooks();
    hooks.sleep = [record = hooks.sleep, blockedWait, &reached, &released](unsigned long ms) {
        // Recorded before blocking, so the held wait keeps its place in the list of requests. The
        // bound of 30 seconds lets the worker go on if the window never releases it, instead of
        // hanging the test.
        record(ms);
        if (ms == static_cast<unsigned long>(blockedWait)) {
            reached.release();
            released.tryAcquire(1, 30000);
        }
    };
    const Platform::ScopedHooks holding(hooks);
    // Owned through a pointer so that the test can destroy the window at a chosen moment and still
    // check the recorder afterwards.
    auto window = std::make_unique<MainWindow>();
    window->show();
    ReleaseOnHide releaser(&released);
    window->installEventFilter(&releaser);
    window->findChild<QPushButton *>("butAction")->click();
    // Makes sure that the worker is in the middle of its sequence; destroying the window earlier
    // could test a run that had hardly begun.
    QVERIFY(reached.tryAcquire(1, 30000));

    window.reset();

    const QString folder = backslashed(host.path(productFolder));
    // Read directly after the destruction, with no further wait. If the window had gone without
    // its worker, the requests that follow the held wait would be missing from the list.
    QCOMPARE(host.recorder.events(),
             installed ? removalRequests(folder, Removal::Plain)
                       : installRequests(folder, false, 65));
}

QTEST_MAIN(TestInstallSequence)
#include "tst_installsequence.moc"
