/*
 * Runs whole installations and removals on worker threads and checks how they end. The driver
 * under test reaches the outside through two callbacks: the first stores the state it is handed in
 * the shared context and starts the worker, the second keeps the outcome. A row gives the switches
 * and the version comparison, then the expected starting state, final state and exit code.
 */
#include "app/unattendeddriver.h"
#include "install/installthread.h"
#include "testsupport/endtoend.h"
#include "testsupport/registryseed.h"
#include "uninstall/uninstallthread.h"

#include <optional>

using namespace EndToEnd;

// An unattended run's course without a window: the sequence it starts, and
// how the run ends once that sequence has ended.
class TestUnattendedDriver : public QObject
{
    Q_OBJECT

private slots:
    void runsToItsEnd_data();
    void runsToItsEnd();
};

void TestUnattendedDriver::runsToItsEnd_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("versionComparison");
    QTest::addColumn<int>("workerState"); // Blocked: no worker started
    QTest::addColumn<int>("endState");
    QTest::addColumn<int>("exitCode");
    const QStringList quiet {"/quiet"};
    QTest::addRow("installation") << quiet << int(NotInstalled) << int(Installing)
                                  << int(InstallDone) << 0;
    QTest::addRow("removal") << QStringList {"/uninstall", "/quiet"} << int(SameVersion)
                             << int(Uninstalling) << int(UninstallDone) << 0;
    QTest::addRow("newer version installed")
        << quiet << int(PayloadOlder) << int(Blocked) << int(Blocked) << 1638;
}

void TestUnattendedDriver::runsToItsEnd()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, versionComparison);
    QFETCH(int, workerState);
    QFETCH(int, endState);
    QFETCH(int, exitCode);
    Host host;
    seedCulture(QStringLiteral("en-US"));
    // Rows other than the fresh installation need a record and a program file on the host, and
    // both must exist before the record is read below.
    if (versionComparison != NotInstalled) {
        seedInstalledRecord(payloadVersion, QString(), host.path(productFolder));
        host.create(productFolder + "QuorvelKeelview.exe");
    }
    WorkerContext context;
    context.settings->ReadInstalledRecord(true);
    context.versionComparison = versionComparison;
    InstallThread installation(&context);
    UninstallThread removal(&context);

    // Stays Blocked if the driver ends the run without starting a worker, which is what the 1638
    // row expects.
    int startedIn = Blocked;
    std::optional<RunOutcome> ended;
    const UnattendedDriver::View view {[&](SetupWorker *worker, int state) {
                                           startedIn = state;
                                           // Set before the worker starts, so that its thread does
                                           // not begin under the previous state.
                                           context.setupState = state;
                                           worker->start();
                                       },
                                       [&](const RunOutcome &outcome) { ended = outcome; }};
    UnattendedDriver driver(SetupSwitches(arguments), context, {&installation, &removal}, view);
    driver.start();
    // Keeps the event loop running while the worker works. On a timeout the macro returns from the
    // test, so the outcome is not dereferenced while empty.
    QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);

    QCOMPARE(startedIn, workerState);
    QCOMPARE(context.setupState.load(), endState);
    QCOMPARE(::exitCode(*ended, true), exitCode);
}

QTEST_MAIN(TestUnattendedDriver)
#include "tst_unattendeddriver.moc"
