#include "app/mainwindow.h"
#include "app/versionorder.h"
#include "testsupport/hostfixture.h"
#include "testsupport/recorder.h"
#include "testsupport/registryseed.h"
#include "testsupport/widgetfinder.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

// What the window offers for the record it finds: install, remove, upgrade or refuse.
class TestStartupChecks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each data row, so every row starts with a
    // new host and recorder and without a window.
    void init();
    void cleanup();

    void recordedVersion_data();
    void recordedVersion();
    void payloadWithoutFourthPart_data();
    void payloadWithoutFourthPart();
    void recordMarkedNotInstalled();
    void refusalMessage();
    void upgradeOffer();
    void unsupportedSystem_data();
    void unsupportedSystem();

private:
    QString message() const { return findWidget<QLabel>(window.get(), "messageLabel")->text(); }
    QPushButton *button(const char *name) const
    {
        return findWidget<QPushButton>(window.get(), name);
    }

    std::unique_ptr<HostFixture> host;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<MainWindow> window;
};

// Leaves the window out: a test has to seed its record or system version before the window is
// constructed.
void TestStartupChecks::init()
{
    host = std::make_unique<HostFixture>();
    recorder = std::make_unique<Recorder>();
}

void TestStartupChecks::cleanup()
{
    // The window goes first, while the recorder and the host it was built on still exist.
    window.reset();
    recorder.reset();
    host.reset();
}

void TestStartupChecks::recordedVersion_data()
{
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("service");
    // Seen from the payload: PayloadNewer means that the record is older than 2.3.1.0.
    QTest::addColumn<int>("comparison");
    QTest::addColumn<int>("state");
    // Expected to be 1 only where an older version comes with a service. The first row seeds
    // service 1.0 too, but with the same version the value stays 0.
    QTest::addColumn<int>("serviceRecorded");

    QTest::addRow("same") << "2.3.1.0"
                          << "1.0" << int(SameVersion) << int(OfferUninstall) << 0;
    QTest::addRow("older with service") << "2.2.9.9"
                                        << "1.0" << int(PayloadNewer) << int(OfferUpgrade) << 1;
    QTest::addRow("older without service") << "2.2.9.9"
                                           << "" << int(PayloadNewer) << int(OfferUpgrade) << 0;
    QTest::addRow("parts compare as numbers") << "2.10.0.0"
                                              << "" << int(PayloadOlder) << int(Blocked) << 0;
    QTest::addRow("no fourth part") << "2.3.1"
                                    << "" << int(SameVersion) << int(OfferUninstall) << 0;
    QTest::addRow("no third part") << "2.3"
                                   << "" << int(PayloadNewer) << int(OfferUpgrade) << 0;
    QTest::addRow("empty part dropped") << "2..3.1.0"
                                        << "" << int(SameVersion) << int(OfferUninstall) << 0;
    QTest::addRow("fifth part ignored") << "2.3.1.0.7"
                                        << "" << int(SameVersion) << int(OfferUninstall) << 0;
    // An unreadable fourth part weighs as much as the payload's 0, so the versions are equal.
    QTest::addRow("part not a number") << "2.3.1.x"
                                       << "" << int(SameVersion) << int(OfferUninstall) << 0;
    QTest::addRow("trailing newline") << "2.3.1.0\n"
                                      << "" << int(SameVersion) << int(OfferUninstall) << 0;
    // No part is left once the empty ones are dropped, and a record without a version counts as no
    // installation.
    QTest::addRow("only dots") << "..."
                               << "" << int(NotInstalled) << int(OfferInstall) << 0;
    // A suffix does not hide a newer version, nor does a part too large for an int.
    QTest::addRow("newer with a suffix") << "3.0.0.0-rc1"
                                         << "" << int(PayloadOlder) << int(Blocked) << 0;
    QTest::addRow("huge first part") << "99999999999999999999999999999.0.0.0"
                                     << "" << int(PayloadOlder) << int(Blocked) << 0;
    // One more than the largest 32-bit int: a part that wrapped around to a negative number would
    // make this record look old.
    QTest::addRow("first part just past int") << "2147483648.0.0.0"
                                              << "" << int(PayloadOlder) << int(Blocked) << 0;
    QTest::addRow("huge fourth part") << "2.3.1.99999999999"
                                      << "" << int(PayloadOlder) << int(Blocked) << 0;
    // Many digits alone do not make a part huge: its value is 0, like the payload's fourth part.
    QTest::addRow("huge part with leading zeros")
        << "2.3.1.00000000000000000000000"
        << "" << int(SameVersion) << int(OfferUninstall) << 0;
}

void TestStartupChecks::recordedVersion()
{
    QFETCH(QString, recorded);
    QFETCH(QString, service);
    QFETCH(int, comparison);
    QFETCH(int, state);
    QFETCH(int, serviceRecorded);
    seedInstalledRecord(recorded, service, host->installFolder());
    window = std::make_unique<MainWindow>();
    QCOMPARE(window->versionComparison, comparison);
    QCOMPARE(window->setupState.load(), state);
    QCOMPARE(window->serviceRecorded, serviceRecorded);
    QCOMPARE(window->payloadNewer, comparison == PayloadNewer);
    // A record that counts as not installed makes no promise about the folder, so the "only dots"
    // row skips this check.
    if (comparison != NotInstalled)
        QCOMPARE(window->installFolder, host->installFolder());
    const bool offersCancel = state != Blocked;
    // The window is never shown here, so isVisible() would be false for every button;
    // isVisibleTo() tells whether the button would appear along with the window.
    QCOMPARE(button("butAction_2")->isVisibleTo(window.get()), offersCancel);
}

// Pure comparisons where the payload is not the embedded one.
void TestStartupChecks::payloadWithoutFourthPart_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("installed");
    // The sign is the payload's: 1 when it is newer than the installed version, -1 when it is
    // older, 0 when they are equal.
    QTest::addColumn<int>("order");
    // With the first three parts equal, a payload that has no fourth part ranks above an installed
    // 5.
    QTest::addRow("payload lacks the fourth part") << "2.3.1"
                                                   << "2.3.1.5" << 1;
    QTest::addRow("both lack it") << "2.3.1"
                                  << "2.3.1" << 0;
    QTest::addRow("first part decides") << "3.0.0.0"
                                        << "2.9.9.9" << 1;
    QTest::addRow("fourth part older") << "2.3.1.0"
                                       << "2.3.1.4" << -1;
    // Found by fuzzing: a negative part counted as a missing one, and the
    // order of two versions depended on which was the payload.
    QTest::addRow("negative part in the payload") << "2.3.1.-4"
                                                  << "2.3.1.0" << 0;
    // The row above with its sides swapped; both give 0, so -4 weighs the same as 0 on either
    // side.
    QTest::addRow("negative part installed") << "2.3.1.0"
                                             << "2.3.1.-4" << 0;
    // 99999999999 is below 100000000000, though it sorts after it as text. Cutting both down to
    // the largest int would make them equal.
    QTest::addRow("huge parts compare by value") << "2.3.1.99999999999"
                                                 << "2.3.1.100000000000" << -1;
    // The installed part is exactly the largest 32-bit int, so a payload part capped at that limit
    // would tie instead of winning.
    QTest::addRow("huge payload part") << "2.3.1.99999999999"
                                       << "2.3.1.2147483647" << 1;
}

void TestStartupChecks::payloadWithoutFourthPart()
{
    QFETCH(QString, payload);
    QFETCH(QString, installed);
    QFETCH(int, order);
    QCOMPARE(
        VersionOrder::comparePayload(VersionOrder::parts(payload), VersionOrder::parts(installed)),
        order);
}

void TestStartupChecks::recordMarkedNotInstalled()
{
    // The version equals the payload's, which would normally offer the removal; isInstalled at 0
    // must outweigh it and lead to a plain installation.
    seedRegistry(RegistryKey::MachineScope, QStringLiteral("Quor Vel"),
                 {{"CurrentVersion", "2.3.1.0"}, {"isInstalled", 0}, {"CurrentCulture", "en-US"}});
    window = std::make_unique<MainWindow>();
    QCOMPARE(window->versionComparison, int(NotInstalled));
    QCOMPARE(window->setupState.load(), int(OfferInstall));
    QCOMPARE(button("butAction")->text(), QStringLiteral("Install"));
}

void TestStartupChecks::refusalMessage()
{
    seedInstalledRecord(QStringLiteral("2.10.0.0"));
    window = std::make_unique<MainWindow>();
    QCOMPARE(message(),
             QStringLiteral("<br><br> Keelview version 2.10.0.0 is already installed. "
                            "<br><br> You must uninstall it before you can install "
                            "version 2.3.1.0."));
    QCOMPARE(button("butAction")->text(), QStringLiteral("OK"));
    // A refusal leaves nothing to choose: one button to acknowledge it, no Cancel and no combo
    // box.
    QVERIFY(!button("butAction_2")->isVisibleTo(window.get()));
    QVERIFY(!window->findChild<QComboBox *>()->isVisibleTo(window.get()));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quor Vel Keelview Setup"));
}

void TestStartupChecks::upgradeOffer()
{
    seedInstalledRecord(QStringLiteral("2.2.0.0"));
    window = std::make_unique<MainWindow>();
    // The comparison is exact, so the space after the last version number is part of the expected
    // text.
    QCOMPARE(message(),
             QStringLiteral("Quor Vel Keelview 2.2.0.0 has been detected on this system. "
                            "The Quor Vel Keelview installer will uninstall the current "
                            "version and install version 2.3.1.0 "));
    QCOMPARE(button("butAction")->text(), QStringLiteral("OK"));
    QCOMPARE(button("butAction_2")->text(), QStringLiteral("Cancel"));
}

void TestStartupChecks::unsupportedSystem_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("supported");
    QTest::addRow("XP") << int(QSysInfo::WV_XP) << false;
    // A system version of 0 must be refused, not taken for a new, supported one.
    QTest::addRow("unrecognised") << 0 << false;
    // In Qt's numbering WV_2003 comes directly after WV_XP, so these rows pin both sides of the
    // limit.
    QTest::addRow("Server 2003") << int(QSysInfo::WV_2003) << true;
    QTest::addRow("Windows 10") << int(QSysInfo::WV_WINDOWS10) << true;
}

void TestStartupChecks::unsupportedSystem()
{
    QFETCH(int, version);
    QFETCH(bool, supported);
    recorder->windowsVersion = version;
    window = std::make_unique<MainWindow>();
    QCOMPARE(window->operatingSystemSupported(), supported);
    // No record is seeded, so a supported system can only lead to the install offer; an
    // unsupported one ends in the same state as a newer installed version.
    QCOMPARE(window->setupState.load(), int(supported ? OfferInstall : Blocked));
}

QTEST_MAIN(TestStartupChecks)
#include "tst_startupchecks.moc"
