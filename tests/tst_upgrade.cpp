#include "testsupport/endtoend.h"
#include "testsupport/registryseed.h"

using namespace EndToEnd;

// An older version found at start-up is removed and the new one installed
// after a single click.
class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void upgrade_data();
    void upgrade();
    void closeIsRefusedUntilTheSequenceEnds();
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
    QCOMPARE(files.size(), 362 + 1 + (serviceKept ? 1 : 0));
    QVERIFY(!files.contains("Old/legacy.dll"));
    QVERIFY(!files.contains("ZQKeelviewServiceSetup.msi"));
    QCOMPARE(files.contains("ZQKeelviewService.exe"), serviceKept);
    QCOMPARE(contentOf(installFolder + "QuorvelKeelview.exe"),
             contentOf(":/app/QuorvelKeelview.exe"));
    QCOMPARE(filesBelow(host.path("Desktop")), QStringList({"Quor Vel Keelview.lnk"}));
    QCOMPARE(QFileInfo(host.path(currentLink)).symLinkTarget(),
             installFolder + "QuorvelKeelview.exe");
    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
    QCOMPARE(registryValue(recordKey, "CurrentSrvVersion").toString(), QStringLiteral("1.2.0"));
    QCOMPARE(registryValue(entryKey, "DisplayVersion").toString(), payloadVersion);
}

// Held in the removal and then in the installation, the window refuses to
// close; once the installation has ended it closes.
void TestUpgrade::closeIsRefusedUntilTheSequenceEnds()
{
    Host host;
    seedInstalledRecord("2.2.0.0", QString(), host.path(productFolder));
    host.create(productFolder + "QuorvelKeelview.exe");
    const unsigned long heldWaits[] = {5000, 10000}; // one in each worker
    QSemaphore reached;
    QSemaphore released;
    Platform::Hooks hooks = Platform::hooks();
    hooks.sleep = [&, record = hooks.sleep](unsigned long ms) {
        record(ms);
        if (std::find(std::begin(heldWaits), std::end(heldWaits), ms) != std::end(heldWaits)) {
            reached.release();
            released.tryAcquire(1, 30000);
        }
    };
    const Platform::ScopedHooks holding(hooks);
    MainWindow window;
    window.show();
    window.findChild<QPushButton *>("butAction")->click();
    for (int held = 0; held < 2; ++held) {
        QVERIFY(QTest::qWaitFor([&reached] { return reached.tryAcquire(); }, 30000));
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        released.release();
    }
    QTRY_COMPARE_WITH_TIMEOUT(window.setupState.load(), int(InstallDone), 30000);
    QTRY_VERIFY(window.findChild<QPushButton *>("butAction")->isVisible());
    QVERIFY(window.isVisible());
    QVERIFY(window.close());
    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
}

QTEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
