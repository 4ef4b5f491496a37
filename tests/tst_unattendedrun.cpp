/*
 * Checks the decisions of a run as plain function calls, with no worker and no host. A run is
 * built from the switches alone; the version comparison, the missing files, the end state and the
 * start-up facts are passed in by the rows. The tests follow a run's course: the checks that may
 * refuse it, the sequence chosen at the start, and the outcome once a sequence has ended. Outcomes
 * are compared mostly through the exit code they turn into.
 */
#include "app/unattendedrun.h"
#include "core/runoutcome.h"
#include "core/setupstate.h"

#include <QtTest>

namespace {

using Sequence = UnattendedRun::Sequence;

const QStringList quiet {"/quiet"};
const QStringList removal {"/uninstall", "/quiet"};

} // namespace

// Lets a Sequence travel through the QVariant-based test tables, as addColumn and QFETCH need. The
// macro has to stand at global scope, hence outside the unnamed namespace.
Q_DECLARE_METATYPE(Sequence)

// The decisions of a run that a deployment tool starts, without a window:
// which sequence it runs and the exit code it ends with.
class TestUnattendedRun : public QObject
{
    Q_OBJECT

private slots:
    void start_data();
    void start();
    void repair_data();
    void repair();
    void sequenceEnded_data();
    void sequenceEnded();
    void failedAsItFailed_data();
    void failedAsItFailed();
    void startUpChecks_data();
    void startUpChecks();
    void interactiveRunEndsWithZero_data();
    void interactiveRunEndsWithZero();
};

void TestUnattendedRun::start_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Qt Test checks that a streamed value has the type of its column, so the enumerators are cast
    // to int in the rows.
    QTest::addColumn<int>("versionComparison");
    QTest::addColumn<Sequence>("sequence");
    QTest::addColumn<int>("exitCode"); // when it ends at once
    QTest::addRow("nothing installed") << quiet << int(NotInstalled) << Sequence::Installation << 0;
    QTest::addRow("older version") << quiet << int(PayloadNewer) << Sequence::Upgrade << 0;
    // Nothing to do counts as success: no sequence and 0. A newer version installed also gives no
    // sequence, but ends with 1638.
    QTest::addRow("same version") << quiet << int(SameVersion) << Sequence::None << 0;
    QTest::addRow("newer version") << quiet << int(PayloadOlder) << Sequence::None << 1638;
    QTest::addRow("payload without version")
        << quiet << int(NoPayloadVersion) << Sequence::None << 1638;
    QTest::addRow("passive") << QStringList {"/passive"} << int(NotInstalled)
                             << Sequence::Installation << 0;
    // With /uninstall the comparison matters only for whether something is installed: same, newer
    // and older versions are all removed. With nothing installed the run ends at once with 0,
    // since the wanted state is already there.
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
    // No list of missing files is supplied here, so the same version counts as complete.
    const UnattendedRun::Start start = run.start(versionComparison);
    QCOMPARE(start.sequence, sequence);
    // The outcome of the start is compared only if the run ends there. For a row such as
    // Installation the 0 in the exit code column is a filler, as the real outcome comes after the
    // sequence.
    if (sequence == Sequence::None)
        QCOMPARE(::exitCode(start.outcome, true), exitCode);
}

void TestUnattendedRun::repair_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("versionComparison");
    // What the check for missing files reports; an empty list means the installation is complete.
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<Sequence>("sequence");
    const QStringList repair {"/repair", "/quiet"};
    const QStringList aFile {"C:/Program Files (x86)/Quor Vel/Keelview/QuorvelKeelview.exe"};
    QTest::addRow("same version, complete")
        << quiet << int(SameVersion) << QStringList() << Sequence::None;
    // The same switches and version as the row above: the one missing file alone turns None into
    // Repair.
    QTest::addRow("same version, a file missing")
        << quiet << int(SameVersion) << aFile << Sequence::Repair;
    QTest::addRow("/repair, complete")
        << repair << int(SameVersion) << QStringList() << Sequence::Repair;
    // /repair does not force a repair. Unless the same version is installed, the sequence is the
    // one that /quiet alone would get: Upgrade here, None for a newer version, Installation for
    // none.
    QTest::addRow("/repair over an older version")
        << repair << int(PayloadNewer) << QStringList() << Sequence::Upgrade;
    QTest::addRow("/repair with a newer version installed")
        << repair << int(PayloadOlder) << QStringList() << Sequence::None;
    QTest::addRow("/repair, nothing installed")
        << repair << int(NotInstalled) << QStringList() << Sequence::Installation;
    // Removal wins although both reasons for a repair are present, the switch and a missing file.
    QTest::addRow("/repair /uninstall") << QStringList {"/repair", "/uninstall", "/quiet"}
                                        << int(SameVersion) << aFile << Sequence::Removal;
}

// The recorded version is installed again over itself when asked, or when
// something of it is missing; any other version decides as before.
void TestUnattendedRun::repair()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, versionComparison);
    QFETCH(QStringList, missing);
    QFETCH(Sequence, sequence);
    const UnattendedRun run {SetupSwitches(arguments)};
    // The missing files are handed over as a callable rather than a list. Only the sequence is
    // compared, so a None row does not tell a complete installation from a refusal.
    QCOMPARE(run.start(versionComparison, [missing] { return missing; }).sequence, sequence);
}

void TestUnattendedRun::sequenceEnded_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("versionComparison");
    QTest::addColumn<int>("endState");
    QTest::addColumn<bool>("restartNeeded");
    QTest::addColumn<int>("outcome"); // -1: the run goes on
    QTest::addColumn<int>("exitCode");
    // Held as int because the outcome column also has to carry -1, which is no kind of outcome.
    const int installed = RunOutcome::Installed;
    const int failed = RunOutcome::Failed;
    QTest::addRow("installed") << quiet << int(NotInstalled) << int(InstallDone) << false
                               << installed << 0;
    // A pending restart changes the exit code from 0 to 3010 but leaves the kind of outcome at
    // Installed.
    QTest::addRow("installed, restart pending")
        << quiet << int(NotInstalled) << int(InstallDone) << true << installed << 3010;
    QTest::addRow("installation failed")
        << quiet << int(NotInstalled) << int(InstallFailed) << false << failed << 1603;
    // Failure outranks the restart: the code is 1603 with or without one pending.
    QTest::addRow("failed with a restart pending")
        << quiet << int(NotInstalled) << int(InstallFailed) << true << failed << 1603;
    // The halfway point of an upgrade: the old version is gone and the new one is still to be
    // installed, so no outcome is returned. The 0 at the end is not compared.
    QTest::addRow("upgrade's removal done")
        << quiet << int(PayloadNewer) << int(UpgradeRemoved) << false << -1 << 0;
    // InstallDone alone does not tell an upgrade from a first installation. The comparison does:
    // PayloadNewer gives Upgraded, NotInstalled gives Installed in the first row.
    QTest::addRow("upgrade's installation done") << quiet << int(PayloadNewer) << int(InstallDone)
                                                 << false << int(RunOutcome::Upgraded) << 0;
    // A failed removal ends the upgrade; the run does not go on to install over what is left.
    QTest::addRow("upgrade's removal failed")
        << quiet << int(PayloadNewer) << int(UninstallFailed) << false << failed << 1603;
    QTest::addRow("removed") << removal << int(SameVersion) << int(UninstallDone) << false
                             << int(RunOutcome::Removed) << 0;
    QTest::addRow("removed, a file left for the restart")
        << removal << int(SameVersion) << int(UninstallDone) << true << int(RunOutcome::Removed)
        << 3010;
    // The comparison is PayloadNewer as in an upgrade, yet UninstallDone ends the run as Removed.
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
    // Relies on the kinds of outcome being zero or above, so that -1 can stand for a run that goes
    // on.
    QCOMPARE(ended.has_value(), outcome >= 0);
    if (!ended)
        return;
    QCOMPARE(int(ended->kind), outcome);
    QCOMPARE(::exitCode(*ended, true), exitCode);
}

void TestUnattendedRun::failedAsItFailed_data()
{
    QTest::addColumn<int>("endState");
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("exitCode");
    QTest::addRow("failed") << int(InstallFailed) << int(RunOutcome::Failed) << 1603;
    QTest::addRow("an installer found another installation running")
        << int(InstallFailed) << int(RunOutcome::AnotherSetupRunning) << 1618;
    // The kind of failure counts only when the end state is a failure. Here InstallDone arrives
    // together with AnotherSetupRunning, and the code is 0 instead of 1618.
    QTest::addRow("installed, whatever an earlier step met")
        << int(InstallDone) << int(RunOutcome::AnotherSetupRunning) << 0;
    // Keeps its own kind but shares 1603 with a plain failure, so the exit code does not tell the
    // two apart.
    QTest::addRow("an upgrade that could not finish, nothing changed")
        << int(UninstallFailed) << int(RunOutcome::UpgradeBlocked) << 1603;
}

// A deployment tool retries a run that met another installation.
void TestUnattendedRun::failedAsItFailed()
{
    QFETCH(int, endState);
    QFETCH(int, failure);
    QFETCH(int, exitCode);
    const UnattendedRun run {SetupSwitches(quiet)};
    // The fourth argument names the kind of failure. The calls that omit it, in the test above,
    // get the plain Failed.
    const std::optional<RunOutcome> ended =
        run.sequenceEnded(endState, false, NotInstalled, RunOutcome::Kind(failure));
    QVERIFY(ended);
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
    // Both checks would refuse this run; 5 instead of 1618 shows that the rights are looked at
    // first.
    QTest::addRow("neither") << quiet << false << false << 5;
    QTest::addRow("another setup running") << quiet << true << false << 1618;
    // Without a switch for an unattended run none of the checks refuses, even with both facts
    // false.
    QTest::addRow("interactive, not an administrator") << QStringList() << false << false << -1;
    QTest::addRow("unknown language") << QStringList {"/quiet", "/lang=xx"} << true << true << 1639;
    QTest::addRow("unknown language, not an administrator")
        << QStringList {"/quiet", "/lang=xx"} << false << false << 1639;
    QTest::addRow("interactive, unknown language")
        << QStringList {"/lang=xx"} << true << true << -1;
}

// An invalid command line comes first, then missing administrator rights:
// such a run ends with 5 even while another setup runs.
void TestUnattendedRun::startUpChecks()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, administrator);
    QFETCH(bool, claimed);
    QFETCH(int, exitCode);
    const UnattendedRun run {SetupSwitches(arguments)};
    // Each check is asked only while none before it has refused, so the first refusal decides the
    // code. For "/quiet /lang=xx" without rights or claim, the command line refuses first and the
    // result is 1639; the other two are not called.
    std::optional<RunOutcome> refused = run.refusedCommandLine();
    if (!refused)
        refused = run.refusedWithoutAdministrator(administrator);
    if (!refused)
        refused = run.refusedWithoutClaim(claimed);
    // An empty result after all three checks becomes -1, the mark for a run that goes on.
    QCOMPARE(refused ? ::exitCode(*refused, true) : -1, exitCode);
}

void TestUnattendedRun::interactiveRunEndsWithZero_data()
{
    // A new kind of outcome needs a row here, as nothing else makes this test cover it.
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
    QTest::addRow("invalid command line") << int(RunOutcome::InvalidCommandLine);
    QTest::addRow("upgrade blocked") << int(RunOutcome::UpgradeBlocked);
    QTest::addRow("earlier run unfinished") << int(RunOutcome::EarlierRunUnfinished);
    QTest::addRow("earlier journal set aside") << int(RunOutcome::EarlierJournalSetAside);
}

// Whatever happened and whatever waits for the restart.
void TestUnattendedRun::interactiveRunEndsWithZero()
{
    QFETCH(int, kind);
    // The false marks the run as interactive, where the other tests pass true. An installation
    // with a restart pending, 3010 when unattended, thus gives 0 here.
    QCOMPARE(exitCode({RunOutcome::Kind(kind), true}, false), 0);
}

// Runs on a QCoreApplication, which is enough because these decisions need neither a window nor a
// display.
QTEST_GUILESS_MAIN(TestUnattendedRun)
#include "tst_unattendedrun.moc"
