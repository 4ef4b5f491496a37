#include "app/unattendedrun.h"
#include "core/runoutcome.h"
#include "core/setupstate.h"

#include <QtTest>

namespace {

using Sequence = UnattendedRun::Sequence;

const QStringList quiet {"/quiet"};
const QStringList removal {"/uninstall", "/quiet"};

} // namespace

Q_DECLARE_METATYPE(Sequence)

// The decisions of a run that a deployment tool starts, without a window:
// which sequence it runs and the exit code it ends with.
class TestUnattendedRun : public QObject
{
    Q_OBJECT

private slots:
    void start_data();
    void start();
    void sequenceEnded_data();
    void sequenceEnded();
    void startUpChecks_data();
    void startUpChecks();
    void interactiveRunEndsWithZero_data();
    void interactiveRunEndsWithZero();
};

void TestUnattendedRun::start_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("versionComparison");
    QTest::addColumn<Sequence>("sequence");
    QTest::addColumn<int>("exitCode"); // when it ends at once
    QTest::addRow("nothing installed") << quiet << int(NotInstalled) << Sequence::Installation << 0;
    QTest::addRow("older version") << quiet << int(PayloadNewer) << Sequence::Upgrade << 0;
    QTest::addRow("same version") << quiet << int(SameVersion) << Sequence::None << 0;
    QTest::addRow("newer version") << quiet << int(PayloadOlder) << Sequence::None << 1638;
    QTest::addRow("payload without version")
        << quiet << int(NoPayloadVersion) << Sequence::None << 1638;
    QTest::addRow("passive") << QStringList {"/passive"} << int(NotInstalled)
                             << Sequence::Installation << 0;
    QTest::addRow("removal, same version") << removal << int(SameVersion) << Sequence::Removal << 0;
    QTest::addRow("removal, newer version")
        << removal << int(PayloadOlder) << Sequence::Removal << 0;
    QTest::addRow("removal, older version")
        << removal << int(PayloadNewer) << Sequence::Removal << 0;
    QTest::addRow("removal, nothing installed")
        << removal << int(NotInstalled) << Sequence::None << 0;
}

void TestUnattendedRun::start()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, versionComparison);
    QFETCH(Sequence, sequence);
    QFETCH(int, exitCode);
    const UnattendedRun run {SetupSwitches(arguments)};
    const UnattendedRun::Start start = run.start(versionComparison);
    QCOMPARE(start.sequence, sequence);
    if (sequence == Sequence::None)
        QCOMPARE(::exitCode(start.outcome, true), exitCode);
}

void TestUnattendedRun::sequenceEnded_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("versionComparison");
    QTest::addColumn<int>("endState");
    QTest::addColumn<bool>("restartNeeded");
    QTest::addColumn<int>("outcome"); // -1: the run goes on
    QTest::addColumn<int>("exitCode");
    const int installed = RunOutcome::Installed;
    const int failed = RunOutcome::Failed;
    QTest::addRow("installed") << quiet << int(NotInstalled) << int(InstallDone) << false
                               << installed << 0;
    QTest::addRow("installed, restart pending")
        << quiet << int(NotInstalled) << int(InstallDone) << true << installed << 3010;
    QTest::addRow("installation failed")
        << quiet << int(NotInstalled) << int(InstallFailed) << false << failed << 1603;
    QTest::addRow("failed with a restart pending")
        << quiet << int(NotInstalled) << int(InstallFailed) << true << failed << 1603;
    QTest::addRow("upgrade's removal done")
        << quiet << int(PayloadNewer) << int(UpgradeRemoved) << false << -1 << 0;
    QTest::addRow("upgrade's installation done") << quiet << int(PayloadNewer) << int(InstallDone)
                                                 << false << int(RunOutcome::Upgraded) << 0;
    QTest::addRow("upgrade's removal failed")
        << quiet << int(PayloadNewer) << int(UninstallFailed) << false << failed << 1603;
    QTest::addRow("removed") << removal << int(SameVersion) << int(UninstallDone) << false
                             << int(RunOutcome::Removed) << 0;
    QTest::addRow("removed, a file left for the restart")
        << removal << int(SameVersion) << int(UninstallDone) << true << int(RunOutcome::Removed)
        << 3010;
    QTest::addRow("removal of an older version")
        << removal << int(PayloadNewer) << int(UninstallDone) << false << int(RunOutcome::Removed)
        << 0;
    QTest::addRow("removal failed")
        << removal << int(SameVersion) << int(UninstallFailed) << false << failed << 1603;
}

void TestUnattendedRun::sequenceEnded()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, versionComparison);
    QFETCH(int, endState);
    QFETCH(bool, restartNeeded);
    QFETCH(int, outcome);
    QFETCH(int, exitCode);
    const UnattendedRun run {SetupSwitches(arguments)};
    const std::optional<RunOutcome> ended =
        run.sequenceEnded(endState, restartNeeded, versionComparison);
    QCOMPARE(ended.has_value(), outcome >= 0);
    if (!ended)
        return;
    QCOMPARE(int(ended->kind), outcome);
    QCOMPARE(::exitCode(*ended, true), exitCode);
}

void TestUnattendedRun::startUpChecks_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("administrator");
    QTest::addColumn<bool>("claimed");
    QTest::addColumn<int>("exitCode"); // -1: the run goes on
    QTest::addRow("administrator, claimed") << quiet << true << true << -1;
    QTest::addRow("not an administrator") << quiet << false << true << 5;
    QTest::addRow("neither") << quiet << false << false << 5;
    QTest::addRow("another setup running") << quiet << true << false << 1618;
    QTest::addRow("interactive, not an administrator") << QStringList() << false << false << -1;
}

// Missing administrator rights come first: such a run ends with 5 even while
// another setup runs.
void TestUnattendedRun::startUpChecks()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, administrator);
    QFETCH(bool, claimed);
    QFETCH(int, exitCode);
    const UnattendedRun run {SetupSwitches(arguments)};
    std::optional<RunOutcome> refused = run.refusedWithoutAdministrator(administrator);
    if (!refused)
        refused = run.refusedWithoutClaim(claimed);
    QCOMPARE(refused ? ::exitCode(*refused, true) : -1, exitCode);
}

void TestUnattendedRun::interactiveRunEndsWithZero_data()
{
    QTest::addColumn<int>("kind");
    QTest::addRow("installed") << int(RunOutcome::Installed);
    QTest::addRow("upgraded") << int(RunOutcome::Upgraded);
    QTest::addRow("removed") << int(RunOutcome::Removed);
    QTest::addRow("nothing to do") << int(RunOutcome::NothingToDo);
    QTest::addRow("refused") << int(RunOutcome::Refused);
    QTest::addRow("failed") << int(RunOutcome::Failed);
    QTest::addRow("unsupported system") << int(RunOutcome::UnsupportedSystem);
    QTest::addRow("another setup running") << int(RunOutcome::AnotherSetupRunning);
    QTest::addRow("not allowed") << int(RunOutcome::NotAllowed);
}

// Whatever happened and whatever waits for the restart.
void TestUnattendedRun::interactiveRunEndsWithZero()
{
    QFETCH(int, kind);
    QCOMPARE(exitCode({RunOutcome::Kind(kind), true}, false), 0);
}

QTEST_GUILESS_MAIN(TestUnattendedRun)
#include "tst_unattendedrun.moc"
