#include "core/fileoperations.h"
#include "platform/posix/emulatedhost.h"
#include "testsupport/endtoend.h"
#include "testsupport/fulldisk.h"
#include "testsupport/registryseed.h"

#include <QResource>
#include <QScopeGuard>

#include <optional>

using namespace EndToEnd;

// An older version found at start-up is removed and the new one installed
// after a single click.
class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void upgrade_data();
    void upgrade();
    void failedUpgradeGivesTheOlderVersionBack_data();
    void failedUpgradeGivesTheOlderVersionBack();
    void closeIsRefusedUntilTheSequenceEnds();
    void nothingChangesWhereTheUpgradeCannotFinish_data();
    void nothingChangesWhereTheUpgradeCannotFinish();
};

void TestUpgrade::upgrade_data()
{
    QTest::addColumn<QString>("serviceVersion");
    QTest::addColumn<bool>("serviceKept"); // by the removal, which then walks around it
    QTest::addRow("with a recorded service") << QStringLiteral("1.1.0") << false;
    QTest::addRow("without a recorded service") << QString() << true;
}

void TestUpgrade::upgrade()
{
    QFETCH(QString, serviceVersion);
    QFETCH(bool, serviceKept);
    Host host;
    const QString installFolder = host.path(productFolder);
    seedInstalledRecord("2.2.0.0", serviceVersion, installFolder);
    const QStringList olderFiles {"QuorvelKeelview.exe", "QuorvelKeelviewSetup.exe",
                                  "Old/legacy.dll", "ZQKeelviewService.exe",
                                  "ZQKeelviewServiceSetup.msi"};
    for (const QString &file : olderFiles)
        host.create(productFolder + file);
    host.create(currentLink + " -> " + productFolder + "QuorvelKeelview.exe");
    host.create(legacyLink);
    QVERIFY(QFile::setPermissions(installFolder + "Old/legacy.dll", QFile::ReadOwner));
    bool packageThereAtInstall = false;
    host.recorder.exitCode = [&](const QString &commandLine) {
        if (commandLine.startsWith("msiexec /i"))
            packageThereAtInstall = QFile::exists(installFolder + "ZQKeelviewServiceSetup.msi");
        return 0;
    };

    Window window;
    QCOMPARE(window.message(),
             QStringLiteral("Quor Vel Keelview 2.2.0.0 has been detected on this system. The Quor "
                            "Vel Keelview installer will uninstall the current version and "
                            "install version 2.3.1.0 "));
    QCOMPARE(window.action()->text(), QStringLiteral("OK"));
    QVERIFY(window.widget<QPushButton>("butAction_2")->isVisible());
    window.action()->click();
    QVERIFY(window.waitForEnd(InstallDone));

    const QString folder = backslashed(installFolder);
    const Removal removal =
        serviceKept ? Removal::BeforeUpgrade : Removal::BeforeUpgradeWithService;
    QCOMPARE(host.recorder.events(),
             removalRequests(folder, removal) + QStringList {"sleep 100"}
                 + installRequests(folder, !serviceKept, 100));
    QCOMPARE(window.barValues(), barOfOneRun() + barOfOneRun());
    QVERIFY(window.message().startsWith(
        QStringLiteral("Quor Vel Keelview version 2.3.1.0 was successfully installed.")));

    const QStringList files = filesBelow(installFolder);
    // The new version's service package replaces the older one; a service
    // that no record names stays where it was.
    QCOMPARE(files.size(), 363 + 1 + (serviceKept ? 1 : 0));
    QVERIFY(!files.contains("Old/legacy.dll"));
    QCOMPARE(contentOf(installFolder + "ZQKeelviewServiceSetup.msi"),
             contentOf(":/app/ZQKeelviewServiceSetup.msi"));
    QCOMPARE(files.contains("ZQKeelviewService.exe"), serviceKept);
    QCOMPARE(packageThereAtInstall, !serviceKept);
    QCOMPARE(filesBelow(host.path(companyFolder)).filter(".~"), QStringList());
    QCOMPARE(contentOf(installFolder + "QuorvelKeelview.exe"),
             contentOf(":/app/QuorvelKeelview.exe"));
    QCOMPARE(filesBelow(host.path("Desktop")), QStringList({"Quor Vel Keelview.lnk"}));
    QCOMPARE(QFileInfo(host.path(currentLink)).symLinkTarget(),
             installFolder + "QuorvelKeelview.exe");
    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
    QCOMPARE(registryValue(recordKey, "CurrentSrvVersion").toString(), QStringLiteral("1.2.0"));
    QCOMPARE(registryValue(entryKey, "DisplayVersion").toString(), payloadVersion);
}

// SetupCopy fills the disk at the third sleep of the installation, Runtime makes the vcredist
// command return 1603, and Record fills the disk right after that command, so what follows it
// fails. The type is declared to the meta-type system because it is used as a test data column.
enum class Failure { SetupCopy, Runtime, Record };
Q_DECLARE_METATYPE(Failure)

void TestUpgrade::failedUpgradeGivesTheOlderVersionBack_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addRow("the setup copy") << Failure::SetupCopy;
    QTest::addRow("the runtime installer") << Failure::Runtime;
    QTest::addRow("the record") << Failure::Record;
}

// Wherever the installation fails, the older version is back as it was: its
// files byte for byte (a read-only one too), its record and entry, its links,
// and its service installed again from its own package.
void TestUpgrade::failedUpgradeGivesTheOlderVersionBack()
{
    QFETCH(Failure, failure);
    Host host;
    const QString installFolder = host.path(productFolder);
    seedInstalledRecord("2.2.0.0", "1.1.0", installFolder);
    seedCulture("en-US");
    RegistryKey::openPath(entryKey)->setValue("DisplayVersion", "2.2.0.0");
    for (const char *file : {"QuorvelKeelview.exe", "QuorvelKeelviewSetup.exe", "Old/legacy.dll",
                             "ZQKeelviewService.exe", "ZQKeelviewServiceSetup.msi"})
        host.create(productFolder + file);
    QVERIFY(QFile::setPermissions(installFolder + "Old/legacy.dll", QFile::ReadOwner));
    host.create(currentLink + " -> " + productFolder + "QuorvelKeelview.exe");
    host.create(legacyLink + " -> " + productFolder + "QuorvelKeelview.exe");
    // The snapshots are taken after all seeding and before the window exists, so they hold the
    // older version exactly as the upgrade finds it.
    const QMap<QString, QByteArray> files = host.contents();
    const QStringList machine = keysWithValues(host.machineRegistryText());
    const QStringList user = keysWithValues(host.userRegistryText());

    // Both are declared ahead of the hooks that refer to them. The window is still empty when the
    // hooks are installed, hence the test for it before its state is read.
    std::optional<Window> window;
    std::optional<FullDisk> full;
    Platform::Hooks hooks = Platform::hooks();
    int installSleeps = 0;
    // The init-capture copies the previous hook before the assignment replaces it; calling
    // hooks.sleep from inside would refer to this lambda itself. Once the state is InstallFailed,
    // the next sleep frees the disk again. Sleeps are counted only while installing, and "== 3"
    // fills the disk a single time: the first two pass, the third triggers.
    hooks.sleep = [&, pace = hooks.sleep](unsigned long ms) {
        if (window && window->state() == InstallFailed)
            full.reset();
        else if (window && window->state() == Installing && ++installSleeps == 3
                 && failure == Failure::SetupCopy)
            full.emplace();
        pace(ms);
    };
    hooks.runHiddenCommandToEnd = [&, run = hooks.runHiddenCommandToEnd](const QByteArray &line,
                                                                         unsigned long timeoutMs) {
        // The command is passed on first, so it is recorded whatever is returned afterwards.
        // Commands other than vcredist keep their real result.
        const int code = run(line, timeoutMs);
        if (!line.contains("vcredist"))
            return code;
        if (failure == Failure::Record)
            full.emplace();
        return failure == Failure::Runtime ? 1603 : code;
    };
    const Platform::ScopedHooks failing(hooks);
    window.emplace();
    window->action()->click();
    QVERIFY(window->waitForEnd(InstallFailed));
    full.reset();

    QCOMPARE(host.contents(), files);
    QCOMPARE(keysWithValues(host.machineRegistryText()), machine);
    QCOMPARE(keysWithValues(host.userRegistryText()), user);
    const QString package =
        "msiexec %1 \"" + backslashed(installFolder) + "ZQKeelviewServiceSetup.msi\" /quiet";
    // The removal's, the installation's if it got that far, its undo, and the
    // older service installed again.
    QStringList expectedCommands {package.arg("/x")};
    // Failing at the setup copy gives /x, /i: removed, then given back. The later failures give
    // /x, /x, /i, /x, /i, because the new package had been installed and must be taken off before
    // the older one returns.
    if (failure != Failure::SetupCopy)
        expectedCommands << package.arg("/x") << package.arg("/i") << package.arg("/x");
    expectedCommands << package.arg("/i");
    QCOMPARE(host.recorder.events("waited").filter("msiexec"), expectedCommands);
}

// Held in the removal and then in the installation, the window refuses to
// close; once the installation has ended it closes.
void TestUpgrade::closeIsRefusedUntilTheSequenceEnds()
{
    Host host;
    seedInstalledRecord("2.2.0.0", QString(), host.path(productFolder));
    host.create(productFolder + "QuorvelKeelview.exe");
    const unsigned long heldWaits[] = {5000, 10000}; // one in each worker
    // A handshake between the worker and the test: the worker signals reached and waits on
    // released, the test does the reverse. Both are declared before the window, so they outlive
    // it.
    QSemaphore reached;
    QSemaphore released;
    Platform::Hooks hooks = Platform::hooks();
    hooks.sleep = [&, record = hooks.sleep](unsigned long ms) {
        record(ms);
        if (std::find(std::begin(heldWaits), std::end(heldWaits), ms) != std::end(heldWaits)) {
            reached.release();
            // Bounded to 30 s, so a test that fails while the worker is held does not leave it
            // waiting forever.
            released.tryAcquire(1, 30000);
        }
    };
    const Platform::ScopedHooks holding(hooks);
    MainWindow window;
    window.show();
    window.findChild<QPushButton *>("butAction")->click();
    for (int held = 0; held < 2; ++held) {
        // qWaitFor() keeps the event loop running while it polls; a blocking acquire here would
        // stop the window's own thread. The two rounds match the two held waits.
        QVERIFY(QTest::qWaitFor([&reached] { return reached.tryAcquire(); }, 30000));
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        // Comes after the checks, so close() is tried while the worker is certain to be in the
        // middle of its work.
        released.release();
    }
    QTRY_COMPARE_WITH_TIMEOUT(window.setupState.load(), int(InstallDone), 30000);
    QTRY_VERIFY(window.findChild<QPushButton *>("butAction")->isVisible());
    QVERIFY(window.isVisible());
    // The same call that was refused twice must now succeed, which shows that the refusal ends
    // with the sequence.
    QVERIFY(window.close());
    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
}

void TestUpgrade::nothingChangesWhereTheUpgradeCannotFinish_data()
{
    QTest::addColumn<QString>("program"); // running, below the host root
    QTest::addColumn<bool>("canBeEnded");
    QTest::addColumn<qint64>("freeSpace"); // -1: as the volume has
    QTest::addColumn<bool>("damagedArchive");
    QTest::addColumn<QString>("reason"); // in the log; empty: the upgrade goes on
    const QString agent = productFolder + "Tools/KeelviewAgent.exe";
    QTest::addRow("a program of the product's, ended")
        << agent << true << qint64(-1) << false << QString();
    QTest::addRow("a program outside the product folder, left running")
        << companyFolder + "Other/Agent.exe" << false << qint64(-1) << false << QString();
    QTest::addRow("a program that cannot be ended")
        << agent << false << qint64(-1) << false << "could not be ended";
    QTest::addRow("too little room") << QString() << true << qint64(4096) << false << "bytes free";
    QTest::addRow("room for the archive, not for the setup copies and the journal")
        << QString() << true << FolderSize(":/") + 1 << false << "bytes free";
    QTest::addRow("a damaged archive, the application running")
        << productFolder + "QuorvelKeelview.exe" << true << qint64(-1) << true
        << "damaged in the archive: :/payload/missing.bin";
}

// Every program whose image lies in the product folder is ended first, and
// none outside it; where one cannot be ended or the volume has no room for
// the new version beside the older one, nothing at all is changed, the log
// says why and the run ends with 1603; the window says what stands in the way.
// A damaged archive is refused before even the application is ended, and the
// window shows the installation's failure.
void TestUpgrade::nothingChangesWhereTheUpgradeCannotFinish()
{
    QFETCH(QString, program);
    QFETCH(bool, canBeEnded);
    QFETCH(qint64, freeSpace);
    QFETCH(bool, damagedArchive);
    QFETCH(QString, reason);
    const QString damage =
        qEnvironmentVariable("KEELVIEW_TEST_RESOURCES") + "/record-without-file.rcc";
    if (damagedArchive)
        QVERIFY(QResource::registerResource(damage, "/"));
    const auto undamaged = qScopeGuard([&] {
        if (damagedArchive)
            QResource::unregisterResource(damage, "/");
    });
    Host host;
    seedCulture("en-US");
    seedInstalledRecord("2.2.0.0", "1.1.0", host.path(productFolder));
    for (const QString &file : {QStringLiteral("QuorvelKeelview.exe"),
                                QStringLiteral("ZQKeelviewServiceSetup.msi"), program}) {
        if (!file.isEmpty())
            host.create(file.contains('/') ? file : productFolder + file);
    }
    if (!program.isEmpty())
        QVERIFY(EmulatedHost::startProgram(host.path(program), canBeEnded));
    if (freeSpace >= 0)
        Platform::hooks().freeSpace = [freeSpace](const QString &) { return freeSpace; };
    const QMap<QString, QByteArray> before = host.contents();
    const QString machineBefore = host.machineRegistryText();
    const QString log = host.path("Temp/setup.log");

    const int exitCode = runWholeSetup({"/quiet", "/log", log});

    const QString text = QString::fromUtf8(contentOf(log));
    const bool inProduct = program.startsWith(productFolder);
    if (!program.isEmpty())
        QCOMPARE(EmulatedHost::holdsFileInUse(QFileInfo(host.path(program)).path()),
                 !inProduct || !canBeEnded || damagedArchive);
    if (reason.isEmpty()) {
        QCOMPARE(exitCode, 0);
        QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
        return;
    }
    QCOMPARE(exitCode, 1603);
    QVERIFY2(text.contains("the upgrade cannot go on, nothing was changed: "), qPrintable(text));
    QVERIFY(text.contains(reason));
    QMap<QString, QByteArray> after = host.contents();
    after.remove("Temp/setup.log");
    QCOMPARE(after, before);
    QCOMPARE(host.machineRegistryText(), machineBefore);
    // Nothing of the service was touched either, nor, with a damaged archive, the application.
    QCOMPARE(host.recorder.events().filter(
                 QRegularExpression(damagedArchive ? "msiexec|SC.EXE|taskkill" : "msiexec|SC.EXE")),
             QStringList());

    Window window;
    window.action()->click();
    if (damagedArchive) {
        QVERIFY(window.waitForEnd(InstallFailed));
        QCOMPARE(window.message(),
                 QStringLiteral("The Installation failed. Please try again later."));
        return;
    }
    QVERIFY(window.waitForEnd(UninstallFailed));
    QCOMPARE(window.message(),
             QStringLiteral("Quor Vel Keelview cannot be upgraded now: a program that could not be "
                            "closed is using its files, or the disk has too little space. Nothing "
                            "was changed."));
}

QTEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
