#include "core/productnames.h"
#include "core/removalstep.h"
#include "install/installthread.h"
#include "platform/posix/emulatedhost.h"
#include "testsupport/endtoend.h"
#include "testsupport/fulldisk.h"
#include "testsupport/registryseed.h"
#include "uninstall/uninstallthread.h"

#include <optional>

using namespace EndToEnd;

// Removal of an installed version, and what a removal may delete.
class TestUninstallSequence : public QObject
{
    Q_OBJECT

private slots:
    void sameVersionIsRemovedCompletely();
    void removalLeaves_data();
    void removalLeaves();
    void runningService_data();
    void runningService();
    void foreignInstallFolderKeepsEverything_data();
    void foreignInstallFolderKeepsEverything();
    void undeletableFilesWaitForTheRestart_data();
    void undeletableFilesWaitForTheRestart();
    void windowShowsARemovalThatLeavesFiles();
    void installationBeforeTheRestartKeepsItsFiles();
    void hangingTaskKillsAreLeftAtTheirBound_data();
    void hangingTaskKillsAreLeftAtTheirBound();
    void recordedForeignFolderKeepsEverything_data();
    void recordedForeignFolderKeepsEverything();
    void damagedRegistryFileIsKept_data();
    void damagedRegistryFileIsKept();
    void setupCopyStaysForTheLastStep_data();
    void setupCopyStaysForTheLastStep();
};

namespace {

// Runs parallel to removals: index i names the kind at index i. The loops over both stop at a
// literal 2, so another kind needs those bounds raised as well.
const char *const removalNames[] = {"plain removal", "removal before an upgrade"};
const Removal removals[] = {Removal::Plain, Removal::BeforeUpgradeWithService};

// Runs the uninstall worker on a recorded installation in the given folder;
// an incomplete removal ends failed. Before an upgrade, the older version is
// left as a completed installation leaves it.
void runRemoval(const Host &host, const QString &installFolder, Removal removal,
                bool complete = true)
{
    seedInstalledRecord("2.2.0.0", "1.1.0", installFolder);
    // A second record in the user's scope and the link created below give the removal more to
    // clear than the install folder. verifyNoRecordLeft() looks for the one, the callers'
    // comparison of entries for the other.
    seedRegistry(RegistryKey::UserScope, "ZQ", {{"CurrentVersion", "1.0.0.0"}});
    host.create(legacyLink);
    WorkerContext context;
    context.installFolder = installFolder;
    const bool upgrade = removal != Removal::Plain;
    // No window has run a detection here, so the comparison result is set directly. The worker is
    // told SameVersion for a plain removal even though the seeded record says 2.2.0.0.
    context.versionComparison = upgrade ? PayloadNewer : SameVersion;
    // Only BeforeUpgradeWithService counts as having a service. BeforeUpgrade gets 0 although the
    // seeded record carries the service version 1.1.0, so the two upgrade kinds differ in this
    // flag alone.
    context.serviceRecorded = removal == Removal::BeforeUpgradeWithService ? 1 : 0;
    context.setupState = upgrade ? UpgradeRemoving : Uninstalling;
    UninstallThread worker(&context);
    runWorker(worker);
    // An incomplete removal is tested first and outranks the kind: BeforeUpgrade with complete ==
    // false must end as UninstallFailed, not UpgradeRemoved. A mismatch returns from this helper
    // only, skipping the commit, while the calling test goes on.
    QCOMPARE(context.setupState.load(),
             int(!complete     ? UninstallFailed
                     : upgrade ? UpgradeRemoved
                               : UninstallDone));
    // The journal belongs to the local context and ends with it, so the commit has to happen here,
    // before a caller compares what is left on disk.
    context.journal.commit();
}

// A file waiting for the restart goes under an unused name beside its own,
// the running setup copy into a private temporary folder of a name of its own.
QString withoutUnusedSuffix(QString path)
{
    return path.remove(QRegularExpression("\\.~[0-9a-f]+$"))
        .replace(QRegularExpression("(QuorvelKeelviewSetup-)[^/]{6}"), "\\1XXXXXX");
}

const QString movedSetupCopy =
    QStringLiteral("Windows/Temp/QuorvelKeelviewSetup-XXXXXX/QuorvelKeelviewSetup.exe");

// Nothing of the product is left in either registry file.
void verifyNoRecordLeft(const Host &host)
{
    // The search is for plain, case-sensitive substrings of the whole text, so a key, a value or a
    // path that mentions one of the names fails it. A test that seeds other programs' keys
    // containing these names cannot use this check.
    for (const QString &text : {host.machineRegistryText(), host.userRegistryText()}) {
        for (const char *name : {"Quor", "Keelview", "ZQ"})
            QVERIFY2(!text.contains(QLatin1String(name)), qPrintable(text));
    }
}

} // namespace

void TestUninstallSequence::sameVersionIsRemovedCompletely()
{
    Host host;
    seedCulture(QStringLiteral("en-US"));
    auto installation = std::make_unique<Window>();
    installation->action()->click();
    QVERIFY(installation->waitForEnd(InstallDone));
    installation.reset();
    QVERIFY(QFileInfo(host.path(startMenuEntry)).isSymLink());
    const QString usersEntry = QFileInfo(startMenuEntry).path() + "/My Keelview.lnk";
    for (const QString &entry : {legacyLink, QStringLiteral("Desktop/My Keelview.lnk"), usersEntry})
        host.create(entry);
    host.recorder.clear();

    Window window;
    QVERIFY(
        window.message().startsWith(QStringLiteral("Welcome to the Quor Vel Keelview Installer.")));
    QCOMPARE(window.action()->text(), QStringLiteral("Uninstall"));
    window.action()->click();
    QVERIFY(window.waitForEnd(UninstallDone));

    QCOMPARE(window.message(), QStringLiteral("Quor Vel Keelview was successfully uninstalled."));
    QCOMPARE(window.action()->text(), QStringLiteral("Finish"));
    QCOMPARE(window.barValues(), barOfOneRun());
    QCOMPARE(host.recorder.events(),
             removalRequests(backslashed(host.path(productFolder)), Removal::Plain));
    QCOMPARE(host.entries(), QStringList({"Desktop/My Keelview.lnk", usersEntry}));
    verifyNoRecordLeft(host);
    QCOMPARE(window.exitCodeAfterClick(), 0);
    QVERIFY(host.recorder.events("launch").isEmpty());
}

void TestUninstallSequence::removalLeaves_data()
{
    QTest::addColumn<QString>("installFolder");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("removal");
    QTest::addColumn<QStringList>("after");
    // The folder comes last so that it can default to the product folder; only the legacy row
    // passes another. The kind travels as an int and is cast back to Removal in the test.
    auto addRow = [](const QByteArray &name, const QStringList &before, Removal removal,
                     const QStringList &after, const QString &installFolder = productFolder) {
        QTest::newRow(name.constData()) << installFolder << before << int(removal) << after;
    };

    const QStringList product {productFolder + "QuorvelKeelview.exe",
                               productFolder + "Img/mbr.bin"};
    const QStringList withService = product + QStringList {productFolder + "ZQKeelviewService.exe"};
    // An entry written "link -> target" creates a link instead of a file. One link leads to a
    // folder and one to a file, and the last two entries create what they point to.
    const QStringList links {productFolder + "docs -> Elsewhere/docs",
                             productFolder + "notes.txt -> Elsewhere/notes.txt",
                             "Elsewhere/docs/guide.txt", "Elsewhere/notes.txt"};
    // The comparison with host.entries() is exact and ordered, so expected lists name the folders
    // too, with a trailing slash and ahead of their contents.
    const QStringList targets {"Elsewhere/", "Elsewhere/docs/", "Elsewhere/docs/guide.txt",
                               "Elsewhere/notes.txt"};
    // The full list is what must be left. other.mid(2) drops the two folders and keeps only
    // readme.txt, which is enough for the starting state because creating a file brings its
    // folders along.
    const QStringList other {companyFolder, companyFolder + "Other/",
                             companyFolder + "Other/readme.txt"};
    addRow("company folder holding only the product", product, Removal::Plain, {});
    addRow("company folder holding another folder", product + other.mid(2), Removal::Plain, other);
    addRow("company folder holding a file", product + QStringList {companyFolder + "notes.txt"},
           Removal::Plain, {companyFolder, companyFolder + "notes.txt"});
    // Hidden entries count as contents: a company folder that looks empty without them must still
    // stay. hidden.mid(1) again leaves out the folder itself when creating.
    const QStringList hidden {companyFolder, companyFolder + ".hidden"};
    const QStringList shared {companyFolder, companyFolder + ".shared/",
                              companyFolder + ".shared/licence.dat"};
    addRow("hidden file of the company folder kept", product + hidden.mid(1), Removal::Plain,
           hidden);
    addRow("hidden folder of the company folder kept", product + shared.mid(2), Removal::Plain,
           shared);
    // The product folder does not exist at all in this row, so the removal has to cope with a
    // recorded folder that is missing and still keep the company folder.
    addRow("company folder whose one entry is not the product", other.mid(2), Removal::Plain,
           other);
    addRow("legacy company folder", {programFiles + "ZQ/Keelview/QuorvelKeelview.exe"},
           Removal::Plain, {}, programFiles + "ZQ/Keelview/");
    // A plain removal keeps the service executable, and with it both folders above it, since
    // neither is empty. The next row has the same files but a recorded service, and everything
    // goes.
    addRow("service executable kept by a plain removal", withService, Removal::Plain,
           {companyFolder, productFolder, productFolder + "ZQKeelviewService.exe"});
    addRow("service executable removed before an upgrade", withService,
           Removal::BeforeUpgradeWithService, {});
    // Following a link would empty Elsewhere/. Both kinds of removal must delete the two links
    // themselves and leave the four target entries untouched.
    for (int i = 0; i < 2; ++i)
        addRow(QByteArray("links removed as links in a ") + removalNames[i], product + links,
               removals[i], targets);
}

// Exactly what is left in the host after a removal.
void TestUninstallSequence::removalLeaves()
{
    QFETCH(QString, installFolder);
    QFETCH(QStringList, before);
    QFETCH(int, removal);
    QFETCH(QStringList, after);
    Host host;
    for (const QString &entry : before)
        host.create(entry);

    runRemoval(host, host.path(installFolder), Removal(removal));

    QCOMPARE(host.entries(), after);
    QCOMPARE(host.recorder.events(),
             removalRequests(backslashed(host.path(installFolder)), Removal(removal)));
    verifyNoRecordLeft(host);
}

void TestUninstallSequence::runningService_data()
{
    QTest::addColumn<int>("removal");
    QTest::addColumn<bool>("serviceGoes");
    QTest::addRow("%s", removalNames[0]) << int(removals[0]) << false;
    QTest::addRow("%s", removalNames[1]) << int(removals[1]) << true;
}

// The service is stopped through the service manager where it goes; where
// its files stay, its process runs on and its files with it.
void TestUninstallSequence::runningService()
{
    QFETCH(int, removal);
    QFETCH(bool, serviceGoes);
    Host host;
    const QString service = productFolder + "ZQKeelviewService.exe";
    host.create(productFolder + "QuorvelKeelview.exe");
    host.create(service);
    QVERIFY(EmulatedHost::startProgram(host.path(service)));

    runRemoval(host, host.path(productFolder), Removal(removal));

    QCOMPARE(host.recorder.events().filter("SC.EXE STOP").size(), serviceGoes ? 1 : 0);
    QCOMPARE(EmulatedHost::holdsFileInUse(host.path(productFolder)), !serviceGoes);
    QCOMPARE(QFileInfo::exists(host.path(service)), !serviceGoes);
    QVERIFY(!QFileInfo::exists(host.path(productFolder + "QuorvelKeelview.exe")));
}

void TestUninstallSequence::foreignInstallFolderKeepsEverything_data()
{
    QTest::addColumn<QString>("installFolder"); // "<root>" stands for the host root
    QTest::addColumn<QString>("canaryFolder");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<int>("removal");
    QTest::addColumn<bool>("journalWritable");

    const struct
    {
        const char *name;
        QString installFolder;
        QString canaryFolder;
        QStringList links;
        // The journal lives in the company folder, and never below a link.
        bool journalWritable = true;
    } folders[] = {
        {"empty", "", "Current/", {}},
        {"a quote that starts arguments of its own",
         "<root>/" + productFolder + "\" /l*v \"<root>/Elsewhere/evil.txt/",
         productFolder,
         {}},
        {"a network path", "\\\\server\\share\\Quor Vel\\Keelview\\", "Current/", {}},
        {"relative", "Quor Vel/Keelview/", "Current/Quor Vel/Keelview/", {}},
        {"the program-files folder", "<root>/" + programFiles, programFiles, {}},
        {"not named Keelview", "<root>/" + companyFolder + "Other/", companyFolder + "Other/", {}},
        {"another company's Keelview folder",
         "<root>/" + programFiles + "Other Co/Keelview/",
         programFiles + "Other Co/Keelview/",
         {}},
        {"Keelview below the company folder's subfolder",
         "<root>/" + companyFolder + "Other/Keelview/",
         companyFolder + "Other/Keelview/",
         {}},
        {"named Keelview outside program files",
         "<root>/Elsewhere/Keelview/",
         "Elsewhere/Keelview/",
         {}},
        {"climbing out of program files",
         "<root>/" + programFiles + "../Elsewhere/Keelview/",
         "Elsewhere/Keelview/",
         {}},
        {"a link to another folder",
         "<root>/" + productFolder,
         "Elsewhere/Target/",
         {programFiles + "Quor Vel/Keelview -> Elsewhere/Target"}},
        {"below a linked company folder",
         "<root>/" + productFolder,
         "Elsewhere/Keelview/",
         {programFiles + "Quor Vel -> Elsewhere"},
         false},
    };
    for (const auto &folder : folders) {
        for (int i = 0; i < 2; ++i) {
            QTest::addRow("%s, %s", folder.name, removalNames[i])
                << folder.installFolder << folder.canaryFolder << folder.links << int(removals[i])
                << folder.journalWritable;
        }
    }
}

// A recorded install folder that is not the product's own folder deletes
// nothing, not even files named as the product's; the rest of the removal
// goes on, where its journal can be written.
void TestUninstallSequence::foreignInstallFolderKeepsEverything()
{
    QFETCH(QString, installFolder);
    QFETCH(QString, canaryFolder);
    QFETCH(QStringList, links);
    QFETCH(int, removal);
    QFETCH(bool, journalWritable);
    Host host;
    installFolder.replace("<root>", host.fixture.root());
    const QStringList names {"QuorvelKeelviewSetup.exe", "QuorvelKeelview.exe",
                             "ZQKeelviewService.exe", "Img/mbr.bin", "notes.txt"};
    for (const QString &name : names)
        host.create(canaryFolder + name);
    for (const QString &link : links)
        host.create(link);
    const QStringList canaries = host.entries();

    // Where the journal cannot be written the record stays, and the removal fails.
    runRemoval(host, installFolder, Removal(removal), journalWritable);

    // The link stays with the record, which the removal could not journal.
    QStringList left = host.entries();
    QCOMPARE(left.removeAll(legacyLink), journalWritable ? 0 : 1);
    QCOMPARE(left, canaries);
    // The service package's removal would name the foreign folder: it does not run.
    const QStringList expected = removalRequests(backslashed(installFolder), Removal(removal))
                                     .filter(QRegularExpression("^(?!waited msiexec)"));
    QCOMPARE(host.recorder.events(), expected);
    if (journalWritable)
        verifyNoRecordLeft(host);
    else
        QVERIFY(host.machineRegistryText().contains("CurrentVersion"));
}

void TestUninstallSequence::undeletableFilesWaitForTheRestart_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("undeletable"); // a running program
    QTest::addColumn<int>("removal");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QStringList>("scheduled"); // empty: the removal fails
    QTest::addColumn<QStringList>("afterRestart");

    const QString setupCopy = productFolder + "QuorvelKeelviewSetup.exe";
    const QString service = productFolder + "ZQKeelviewService.exe";
    const QStringList product {productFolder + "QuorvelKeelview.exe", productFolder + "Img/mbr.bin",
                               productFolder + "zz.dll", setupCopy};
    // It leaves the folder at once, which then goes.
    const QStringList setupCopyMoved {movedSetupCopy, QFileInfo(movedSetupCopy).path()};
    QTest::addRow("the running setup copy")
        << product << QStringList(setupCopy) << int(Removal::Plain) << false << setupCopyMoved
        << QStringList();
    QTest::addRow("a file deep down")
        << product << QStringList(productFolder + "Img/mbr.bin") << int(Removal::Plain) << false
        << QStringList {productFolder + "Img/mbr.bin", productFolder + "Img/", productFolder,
                        companyFolder}
        << QStringList();
    QTest::addRow("beside the kept service")
        << product + QStringList(service) << QStringList(setupCopy) << int(Removal::Plain) << false
        << setupCopyMoved << QStringList {companyFolder, productFolder, service};
    // Nothing is deleted where the run cannot finish: the older version cannot
    // be set aside whole, or the journal has no room for the removal's commit point.
    // The link stays with the record, for the removal to be tried again.
    QStringList untouched =
        product + QStringList {companyFolder, productFolder, productFolder + "Img/", legacyLink};
    untouched.sort();
    QTest::addRow("before an upgrade")
        << product << QStringList(setupCopy) << int(Removal::BeforeUpgrade) << false
        << QStringList() << untouched;
    QTest::addRow("no room for the journal")
        << product << QStringList(setupCopy) << int(Removal::Plain) << true << QStringList()
        << untouched;
}

// What cannot be deleted now is scheduled for the next restart, and the rest
// goes; the removal fails when that leaves anything behind for good.
void TestUninstallSequence::undeletableFilesWaitForTheRestart()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, undeletable);
    QFETCH(int, removal);
    QFETCH(bool, diskFull);
    QFETCH(QStringList, scheduled);
    QFETCH(QStringList, afterRestart);
    Host host;
    for (const QString &entry : before)
        host.create(entry);
    for (const QString &file : undeletable)
        QVERIFY(EmulatedHost::markInUse(host.path(file)));
    std::optional<FullDisk> full;
    if (diskFull)
        full.emplace();

    runRemoval(host, host.path(productFolder), Removal(removal), !scheduled.isEmpty());
    full.reset();

    QStringList expected;
    for (const QString &entry : scheduled)
        expected.append(QDir::cleanPath(host.path(entry)));
    const QString schedule = EmulatedHost::pendingDeletionsFile();
    QStringList listed;
    for (const QByteArray &line : contentOf(schedule).split('\n')) {
        if (!line.isEmpty())
            listed.append(
                withoutUnusedSuffix(QFile::decodeName(QByteArray::fromPercentEncoding(line))));
    }
    QCOMPARE(listed, expected);
    // What the system keeps for itself is not listed among the host's entries.
    QStringList left = afterRestart + scheduled.filter(QRegularExpression("^(?!Windows/)"));
    left.removeDuplicates();
    left.sort();
    QStringList entries = host.entries();
    std::transform(entries.begin(), entries.end(), entries.begin(), withoutUnusedSuffix);
    entries.sort();
    QCOMPARE(entries, left);
    EmulatedHost::restart();
    QCOMPARE(host.entries(), afterRestart);
    QVERIFY(!QFileInfo::exists(schedule));
}

// A file that neither goes nor can be scheduled turns the end into a failure.
void TestUninstallSequence::windowShowsARemovalThatLeavesFiles()
{
    Host host;
    seedInstalledRecord(payloadVersion, QString(), host.path(productFolder));
    const QString setupCopy = host.path(productFolder + "QuorvelKeelviewSetup.exe");
    host.create(productFolder + "QuorvelKeelviewSetup.exe");
    QVERIFY(EmulatedHost::markInUse(setupCopy));
    const QString uninstallString = '"' + backslashed(setupCopy) + '"';
    RegistryKey::openPath(entryKey)->setValue("UninstallString", uninstallString);
    Window window;
    QCOMPARE(window.action()->text(), QStringLiteral("Uninstall"));
    const FullDisk full;
    window.action()->click();
    QVERIFY(window.waitForEnd(UninstallFailed));

    QCOMPARE(window.message(),
             QStringLiteral("Failed removing the Quor Vel Keelview. Please try again later."));
    QCOMPARE(window.action()->text(), QStringLiteral("Finish"));
    QVERIFY(QFileInfo::exists(setupCopy));
    // The removal can be tried again from Windows' list.
    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
    QCOMPARE(registryValue(entryKey, "UninstallString").toString(), uninstallString);
    QCOMPARE(window.exitCodeAfterClick(), 0);
}

// The running setup copy waits for the restart under a name of its own: an
// installation before the restart keeps every file it puts in place.
void TestUninstallSequence::installationBeforeTheRestartKeepsItsFiles()
{
    Host host;
    const QString setupCopy = host.path(productFolder + "QuorvelKeelviewSetup.exe");
    host.create(productFolder + "QuorvelKeelview.exe");
    host.create(productFolder + "QuorvelKeelviewSetup.exe");
    QVERIFY(EmulatedHost::markInUse(setupCopy));
    runRemoval(host, host.path(productFolder), Removal::Plain);
    // The file is in use and cannot be deleted, yet its path is free already: it was moved aside.
    // The installation below needs that path for its own setup copy.
    QVERIFY(!QFileInfo::exists(setupCopy));

    WorkerContext context;
    context.setupState = Installing;
    InstallThread installation(&context);
    runWorker(installation);
    QCOMPARE(context.setupState.load(), int(InstallDone));
    // Taken before the restart and without names containing ".~", which are the files still
    // waiting to be deleted.
    const QStringList installed =
        filesBelow(host.path(productFolder)).filter(QRegularExpression("^(?!.*\\.~)"));
    EmulatedHost::restart();

    // Unfiltered on purpose of the check: the restart must take away the waiting file and nothing
    // that was just installed.
    QCOMPARE(filesBelow(host.path(productFolder)), installed);
    // Guards the comparison above, which would also hold if the setup copy were missing from both
    // lists.
    QVERIFY(installed.contains("QuorvelKeelviewSetup.exe"));
}

void TestUninstallSequence::hangingTaskKillsAreLeftAtTheirBound_data()
{
    QTest::addColumn<int>("removal");
    QTest::addColumn<int>("taskKills");
    // The expected count differs by kind, two kills for a plain removal and three for the one
    // before an upgrade, so the rows are written out instead of looped.
    QTest::addRow("%s", removalNames[0]) << int(removals[0]) << 2;
    QTest::addRow("%s", removalNames[1]) << int(removals[1]) << 3;
}

// Every task kill is waited for 30 s at most; one that has not ended by then
// (-1) does not stop the removal.
void TestUninstallSequence::hangingTaskKillsAreLeftAtTheirBound()
{
    QFETCH(int, removal);
    QFETCH(int, taskKills);
    Host host;
    host.create(productFolder + "QuorvelKeelview.exe");
    QList<unsigned long> bounds;
    // Starts from a copy of the hooks in force, so only executeCommand changes and the Host's
    // other replacements keep working.
    Platform::Hooks hooks = Platform::hooks();
    // Returns -1 at once rather than really waiting, so the test needs no 30 s per kill. It writes
    // to bounds by reference, which is why bounds is declared before the scoped hooks.
    hooks.executeCommand = [&bounds](const QString &, unsigned long timeoutMs) {
        bounds.append(timeoutMs);
        return -1;
    };
    const Platform::ScopedHooks hanging(hooks);

    runRemoval(host, host.path(productFolder), Removal(removal));

    // Checks number and bound together: with taskKills == 2 the list must be exactly {30000,
    // 30000}.
    QCOMPARE(bounds, QVector<unsigned long>(taskKills, 30000).toList());
    QCOMPARE(host.entries(), QStringList());
}

void TestUninstallSequence::recordedForeignFolderKeepsEverything_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<QString>("company");

    // The three rows put the same foreign path under different keys, so the check on the folder
    // has to hold wherever the window found its record.
    QTest::addRow("machine record") << int(RegistryKey::MachineScope) << "Quor Vel";
    QTest::addRow("user's record") << int(RegistryKey::UserScope) << "Quorvel";
    QTest::addRow("user's legacy record") << int(RegistryKey::UserScope) << "ZQ";
}

// Any user may write the records under HKCU; a removal through the window
// must still keep another company's folder of the product's name.
void TestUninstallSequence::recordedForeignFolderKeepsEverything()
{
    QFETCH(int, scope);
    QFETCH(QString, company);
    Host host;
    const QString foreign = programFiles + "Other Co/Keelview/";
    // One file is named like the product's executable and the other is not; neither a match by
    // name nor a sweep of the folder may delete anything.
    for (const char *name : {"QuorvelKeelview.exe", "data/settings.ini"})
        host.create(foreign + name);
    const QStringList canaries = host.entries();
    seedRegistry(RegistryKey::Scope(scope), company,
                 {{"CurrentVersion", payloadVersion},
                  {"isInstalled", 3},
                  {"CurrentCulture", "en-US"},
                  {"InstallPath", host.path(foreign)}});

    Window window;
    QCOMPARE(window.action()->text(), QStringLiteral("Uninstall"));
    window.action()->click();
    // Keeping a foreign folder is not a failure: the removal still ends as done.
    QVERIFY(window.waitForEnd(UninstallDone));

    QCOMPARE(host.entries(), canaries);
}

void TestUninstallSequence::damagedRegistryFileIsKept_data()
{
    QTest::addColumn<QString>("file");
    // An invalid QVariant means that the other program's value cannot be read back; "other" means
    // that the reader got it despite the damage. The file is kept aside in both cases.
    QTest::addColumn<QVariant>("otherName"); // what the reader can take in

    QTest::addRow("regedit 4 header") << "wrong-header.reg" << QVariant();
    QTest::addRow("UTF-8") << "utf8-without-bom.reg" << QVariant();
    QTest::addRow("no byte-order mark") << "utf16-without-bom.reg" << QVariant();
    QTest::addRow("truncated") << "truncated.reg" << QVariant();
    QTest::addRow("escape regedit does not write") << "odd-escapes.reg" << QVariant("other");
    QTest::addRow("garbage lines") << "garbage-lines.reg" << QVariant("other");
}

// Other programs' keys in a file the reader cannot take in whole are never
// lost: an installation and a removal keep the file as it was beside the new one.
void TestUninstallSequence::damagedRegistryFileIsKept()
{
    QFETCH(QString, file);
    QFETCH(QVariant, otherName);
    Host host;
    QFile fixture(QFINDTESTDATA("data/registry/" + file));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray damaged = fixture.readAll();
    // Written before either worker runs, so the installation is the first to meet the damaged
    // file.
    host.fixture.writeFile("registry/HKEY_LOCAL_MACHINE.reg", damaged);
    const QString kept = host.fixture.machineRegistryFile() + ".damaged";
    const QString other = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quor Vel\\Other";

    host.recorder.architecture = 0; // where the fixtures' keys lie

    WorkerContext context;
    context.setupState = Installing;
    InstallThread installation(&context);
    runWorker(installation);
    QCOMPARE(context.setupState.load(), int(InstallDone));
    // Compared byte for byte: the copy must be the original file, not a rewritten form of what
    // could be read.
    QCOMPARE(contentOf(kept), damaged);
    QCOMPARE(registryValue(other, "Name"), otherName);

    // The same context serves both workers, and the installation left it at InstallDone, so the
    // state has to be set again before the removal starts.
    context.setupState = Uninstalling;
    UninstallThread removal(&context);
    runWorker(removal);
    QCOMPARE(context.setupState.load(), int(UninstallDone));
    QCOMPARE(contentOf(kept), damaged);
    QCOMPARE(registryValue(other, "Name"), otherName);
    // The removal works on the file the installation has written anew, so it must not set a second
    // one aside.
    QVERIFY(!QFile::exists(kept + "-2"));
}

void TestUninstallSequence::setupCopyStaysForTheLastStep_data()
{
    QTest::addColumn<QString>("setupCopy");
    QTest::newRow("as this setup names it") << ProductNames::setupFile;
    QTest::newRow("in capitals, as Windows takes it too") << ProductNames::setupFile.toUpper();
}

// The entry starts the setup copy: the folder's step leaves it for the last
// step, whatever case its name is spelled in.
void TestUninstallSequence::setupCopyStaysForTheLastStep()
{
    QFETCH(QString, setupCopy);
    Host host;
    host.create(productFolder + setupCopy);
    host.create(productFolder + "KeelviewCore.dll");
    QCOMPARE(RemovalStep::removeFolder(host.path(productFolder).chopped(1), false),
             RemovalStep::Outcome::Done);
    QCOMPARE(host.entries(),
             QStringList({companyFolder, productFolder, productFolder + setupCopy}));
}

QTEST_MAIN(TestUninstallSequence)
#include "tst_uninstallsequence.moc"
