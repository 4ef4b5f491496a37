#include "core/journal.h"
#include "core/setupstate.h"
#include "platform/posix/emulatedhost.h"
#include "registry/uninstallentry.h"
#include "testsupport/endtoend.h"
#include "testsupport/hostcopy.h"
#include "testsupport/machine.h"
#include "testsupport/registryseed.h"

#include <QStorageInfo>
#include <QTemporaryDir>

using namespace EndToEnd;

// A run cut off at any of its journal's writes (a crash, a tool's time-out, a
// power cut) leaves the machine as the journal describes it; the next start
// in any mode, or a restart and then a start, leaves exactly one complete
// version whose record, entry, link and service match its files, nothing
// that nothing will ever clean, and every file of the user's.
class TestInterruptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutOffAtEveryStep_data();
    void cutOffAtEveryStep();
    void nextStart_data();
    void nextStart();
    void unreadableJournals_data();
    void unreadableJournals();
    void tornTailWhileAFileIsInUse();
    void everyUsersLinkComesBack();
    void windowFinishesAJournalLeftMeanwhile();
};

namespace {

enum class Scenario {
    UpgradeWithService,
    FailedUpgrade,
    RepairWithService,
    FailedRepairWithService,
    FirstInstallationOverUserFiles,
    Removal,
    DesktopLinkLeftOut
};
enum class Start { Quiet, Window, AfterRestart };

const QString userNotes = productFolder + QStringLiteral("notes.txt");

// The runtime installer fails these, and the run rolls back.
bool fails(Scenario scenario)
{
    return scenario == Scenario::FailedUpgrade || scenario == Scenario::FailedRepairWithService;
}

bool withService(Scenario scenario)
{
    return scenario != Scenario::FirstInstallationOverUserFiles && scenario != Scenario::Removal;
}

// The host at one of the journal's writes or after a new file, as a crash
// right after it leaves it.
struct Cut
{
    QString copy;
    QByteArray entry; // the journal's last line, or the new file
    int events = 0;
    bool committed = false;
    bool firstOfItsKind = false;
};

void seed(const Host &host, Scenario scenario)
{
    seedCulture(QStringLiteral("en-US"));
    switch (scenario) {
    case Scenario::UpgradeWithService:
    case Scenario::FailedUpgrade:
        seedOlderVersionWithService(host);
        break;
    case Scenario::RepairWithService:
    case Scenario::FailedRepairWithService:
        seedInstalledRecord(payloadVersion, QStringLiteral("1.2.0"), host.path(productFolder));
        for (const char *file : {"QuorvelKeelview.exe", "QuorvelKeelviewSetup.exe",
                                 "ZQKeelviewService.exe", "notes.txt"})
            host.create(productFolder + file);
        host.create(productFolder + servicePackage);
        host.create(currentLink + " -> " + productFolder + "QuorvelKeelview.exe");
        break;
    case Scenario::FirstInstallationOverUserFiles:
        seedUserFilesInProductFolder(host);
        break;
    case Scenario::Removal:
        seedInstalledRecord(payloadVersion, QString(), host.path(productFolder));
        for (const char *file :
             {"QuorvelKeelview.exe", "QuorvelKeelviewSetup.exe", "Img/mbr.bin", "zz.dll"})
            host.create(productFolder + file);
        host.create(currentLink + " -> " + productFolder + "QuorvelKeelview.exe");
        break;
    case Scenario::DesktopLinkLeftOut:
        // The same version, whole, as its own installation left it.
        QCOMPARE(runWholeSetup({"/quiet"}), 0);
        host.create(userNotes);
        break;
    }
}

QStringList argumentsOf(Scenario scenario)
{
    switch (scenario) {
    case Scenario::Removal:
        return {"/uninstall", "/quiet"};
    case Scenario::RepairWithService:
    case Scenario::FailedRepairWithService:
        return {"/repair", "/quiet"};
    case Scenario::DesktopLinkLeftOut:
        return {"/quiet", "/nodesktopshortcut"};
    default:
        return {"/quiet"};
    }
}

QByteArray lastLine(const QString &file)
{
    const QList<QByteArray> lines = contentOf(file).split('\n');
    return lines.size() >= 2 ? lines.at(lines.size() - 2) : QByteArray();
}

// Every write of the journal is a cut; the host as it stood at each, the
// machine before the run and after it.
struct Recording
{
    Machine before;
    Machine after;
    QVector<Cut> cuts;
    QStringList events;
    int exitCode = -1;
};

Recording record(Host &host, Scenario scenario, const QString &cuts)
{
    Recording recording;
    recording.before = Machine::of(host);
    if (fails(scenario))
        host.recorder.exitCode = [](const QString &commandLine) {
            return commandLine.contains("vcredist_x86.exe") ? 1603
                                                            : Recorder::windowsAnswer(commandLine);
        };
    // One write in a row of the same kind, such as the deployment's files,
    // stands for the rest of that row: each cut is the first or the second of
    // its kind. Files that the journal named ahead are made between two of its
    // writes, and are cut between too.
    QByteArray previousKind;
    int ofThisKind = 0;
    bool committed = false;
    const auto cutAt = [&](const QByteArray &kind, const QByteArray &entry) {
        committed = committed || kind == "committed";
        ofThisKind = kind == previousKind ? ofThisKind + 1 : 0;
        previousKind = kind;
        if (ofThisKind > 1)
            return;
        const Cut cut {cuts + QStringLiteral("/%1").arg(recording.cuts.size()), entry,
                       int(host.recorder.events().size()), committed, ofThisKind == 0};
        HostCopy::copyTree(host.fixture.root(), cut.copy);
        recording.cuts.append(cut);
    };
    Platform::hooks().wroteThrough = [&](const QString &path) {
        if (path != Journal::filePath())
            return;
        const QByteArray entry = lastLine(path);
        const QByteArray kindField("\"kind\":\"");
        cutAt(entry.mid(entry.indexOf(kindField) + kindField.size()).split('"').value(0), entry);
    };
    Platform::hooks().filledNewFile = [&](const QString &path) {
        if (QFileInfo::exists(Journal::filePath()))
            cutAt("a new file", "a new file: " + path.toUtf8());
    };
    // A removal is cut at each of its deletions too, each a kind of its own,
    // and at each registry write: between the record's and the entry's removal.
    if (scenario == Scenario::Removal) {
        Platform::hooks().deleted = [&](const QString &path) {
            if (QFileInfo::exists(Journal::filePath()))
                cutAt("deleted " + path.toUtf8(), "deleted " + path.toUtf8());
        };
        Platform::hooks().wroteRegistry = [&, writes = 0](const QString &path) mutable {
            const QByteArray write =
                "registry write " + QByteArray::number(++writes) + " to " + path.toUtf8();
            if (QFileInfo::exists(Journal::filePath()))
                cutAt(write, write);
        };
    }
    recording.exitCode = runWholeSetup(argumentsOf(scenario));
    Platform::hooks().wroteThrough = nullptr;
    Platform::hooks().filledNewFile = nullptr;
    Platform::hooks().deleted = nullptr;
    Platform::hooks().wroteRegistry = nullptr;
    recording.events = host.recorder.events();
    recording.after = Machine::of(host);
    host.recorder.exitCode = Recorder::windowsAnswer;
    return recording;
}

// The machine is whole: no journal, nothing under a name set aside, and for
// an upgrade or a repair the service installed from the product's own folder.
void verifyWhole(const Host &host, Scenario scenario, const QStringList &events)
{
    QVERIFY(!QFileInfo::exists(Journal::filePath()));
    for (const QString &entry : host.entries())
        QVERIFY2(!entry.contains(".~"), qPrintable(entry));
    if (withService(scenario)) {
        const auto [installed, package] = ServiceState::after(events, true);
        QVERIFY(installed);
        if (!package.isEmpty()) {
            QCOMPARE(package, backslashed(host.path(productFolder)) + servicePackage);
            QVERIFY2(QFileInfo::exists(host.path(productFolder + servicePackage)),
                     qPrintable(host.entries().join(' ')));
        }
    }
}

// The one version the machine holds: the older one (or none) before the
// commit point, the new one after it. A removal goes on from its commit
// point, written before its first deletion: the start that finds it cut off
// removes what is left, the record, the entry and the setup copy included.
void verifyOneVersion(const Host &host, Scenario scenario, const Recording &recording,
                      bool committed)
{
    const Machine now = Machine::of(host);
    if (fails(scenario))
        COMPARE_MACHINES(now, recording.before);
    else
        COMPARE_MACHINES(now, committed ? recording.after : recording.before);
}

// The message the window shows with only OK, which then ends the run.
QString clickOkOfTheWindow()
{
    QString message;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *label = window->findChild<QLabel *>("messageLabel");
            label && window->isVisible()) {
            message = label->text();
            window->findChild<QPushButton *>("butAction")->click();
        }
    }
    return message;
}

// The journal lies beside where it was, under a name with the time, as it
// was found; the run said so, in its log or in the window, which keeps none.
// The next run starts clean.
void verifySetAside(const Host &host, const QByteArray &written, const QString &said)
{
    const QFileInfo journal(Journal::filePath());
    const QStringList aside = journal.dir().entryList({journal.fileName() + ".*.damaged"});
    QCOMPARE(aside.size(), 1);
    const QString kept = journal.dir().filePath(aside.first());
    QCOMPARE(contentOf(kept), written);
    if (said.contains("exit code")) {
        QVERIFY2(said.contains("set the journal aside as " + kept), qPrintable(said));
        QVERIFY(said.contains("the journal of an earlier run could not be read: exit code 1603"));
    } else {
        QCOMPARE(said,
                 QStringLiteral("The record of an earlier Quor Vel Keelview setup could not be "
                                "read. It has been kept for support. Please run the setup again."));
        for (const QString &entry : host.entries())
            QVERIFY2(!entry.endsWith(".log"), qPrintable(entry));
    }
    const QString nextLog = host.path("Current/next.log");

    QCOMPARE(runWholeSetup({"/quiet", "/log", nextLog}), 0);

    QVERIFY2(!contentOf(nextLog).contains("journal"), contentOf(nextLog).constData());
    QVERIFY(!QFileInfo::exists(Journal::filePath()));
    QCOMPARE(contentOf(kept), written);
}

void verifyNextStart(Host &host, Scenario scenario, Start start, const Recording &recording,
                     const Cut &cut)
{
    if (start == Start::AfterRestart)
        EmulatedHost::restart();
    if (start != Start::Window) {
        QCOMPARE(runWholeSetup(argumentsOf(scenario)), 0);
        verifyWhole(host, scenario, recording.events.mid(0, cut.events) + host.recorder.events());
        COMPARE_MACHINES(Machine::of(host), recording.after);
        return;
    }
    QString message;
    QTimer::singleShot(0, [&message] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *label = window->findChild<QLabel *>("messageLabel"))
                message = label->text();
        }
        QCoreApplication::exit(0);
    });
    QCOMPARE(runWholeSetup({}), 0);
    verifyWhole(host, scenario, recording.events.mid(0, cut.events) + host.recorder.events());
    const QString recorded = registryValue(recordKey, "CurrentVersion").toString();
    const bool offersUpgrade = message.contains(olderVersion + " has been detected");
    const bool offersRemoval = message.contains("will remove");
    QVERIFY2(offersUpgrade == (recorded == olderVersion)
                 && offersRemoval == (recorded == payloadVersion),
             qPrintable(recorded + ": " + message));
}

// The host as a cut right before the commit point leaves it.
void restoreBeforeTheCommit(Host &host, const Recording &recording)
{
    const auto commit = std::find_if(recording.cuts.begin(), recording.cuts.end(),
                                     [](const Cut &cut) { return cut.committed; });
    QVERIFY(commit != recording.cuts.begin() && commit != recording.cuts.end());
    HostCopy::restore(host, (commit - 1)->copy);
}

JournalEntry entryOf(JournalEntry::Kind kind, const QString &path, const QString &to = {})
{
    JournalEntry entry;
    entry.kind = kind;
    entry.path = path;
    entry.to = to;
    return entry;
}

QByteArray entryLine(JournalEntry::Kind kind, int id)
{
    JournalEntry entry = entryOf(kind, {});
    entry.id = id;
    return entry.toLine();
}

// Entries as a later write of the same run would add them, then raw bytes.
void appendEntries(QVector<JournalEntry> entries, const QByteArray &raw)
{
    const JournalContents contents = JournalContents::parse(contentOf(Journal::filePath()));
    QFile journal(Journal::filePath());
    QVERIFY(journal.open(QIODevice::Append));
    int id = contents.entries.constLast().id;
    for (JournalEntry &entry : entries) {
        entry.id = ++id;
        journal.write(entry.toLine());
    }
    journal.write(raw);
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

namespace {

// A scenario's run on a host of its own, its cuts kept outside the host,
// whose temporary folder lies in it.
struct RecordedRun
{
    explicit RecordedRun(Scenario scenario)
    {
        seed(host, scenario);
        recording = record(host, scenario, cuts.path());
    }

    QTemporaryDir cuts;
    Host host;
    Recording recording;
};

void addScenarios()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addRow("upgrade with a service") << Scenario::UpgradeWithService;
    QTest::addRow("repair with a service") << Scenario::RepairWithService;
    QTest::addRow("first installation over the user's files")
        << Scenario::FirstInstallationOverUserFiles;
    QTest::addRow("removal") << Scenario::Removal;
}

} // namespace

// The journal is flushed at each write; in memory that costs nothing, and the
// hosts and their copies here take many hundred writes each.
void TestInterruptions::initTestCase()
{
    // The copies of the host take up to about a GiB.
    const QStorageInfo memory(QStringLiteral("/dev/shm"));
    if (QFileInfo(memory.rootPath()).isWritable() && memory.bytesAvailable() > (qint64(2) << 30))
        qputenv("TMPDIR", "/dev/shm");
}

void TestInterruptions::cutOffAtEveryStep_data()
{
    addScenarios();
    QTest::addRow("failed upgrade, cut off in its rollback") << Scenario::FailedUpgrade;
    QTest::addRow("failed repair with a service, cut off in its rollback")
        << Scenario::FailedRepairWithService;
    QTest::addRow("the desktop link left out over the same version")
        << Scenario::DesktopLinkLeftOut;
}

// The journal's own finishing, as every start does it before it reads the
// record, at each write of the journal.
void TestInterruptions::cutOffAtEveryStep()
{
    QFETCH(Scenario, scenario);
    RecordedRun run(scenario);
    Host &host = run.host;
    const Recording &recording = run.recording;
    QCOMPARE(recording.exitCode, fails(scenario) ? 1603 : 0);
    QVERIFY(recording.cuts.size() >= 3);
    verifyWhole(host, scenario, recording.events);
    if (fails(scenario))
        COMPARE_MACHINES(recording.after, recording.before);
    const JournalPlaces places = JournalPlaces::ofThisSystem(UninstallEntry::keyPrefix(9));

    for (const Cut &cut : recording.cuts) {
        HostCopy::restore(host, cut.copy);
        QVERIFY(QFileInfo::exists(Journal::filePath()));
        const Journal::Finished finished = Journal::finishUnfinished(places);
        QCOMPARE(finished,
                 cut.committed ? Journal::Finished::CarriedForward : Journal::Finished::RolledBack);
        EmulatedHost::restart();
        verifyWhole(host, scenario, recording.events.mid(0, cut.events) + host.recorder.events());
        verifyOneVersion(host, scenario, recording, cut.committed);
        if (scenario != Scenario::Removal && !cut.committed)
            QCOMPARE(contentOf(host.path(userNotes)), userNotes.toUtf8());
        if (QTest::currentTestFailed())
            return qWarning("cut off after writing %s", cut.entry.constData());
    }
}

void TestInterruptions::nextStart_data()
{
    addScenarios();
}

// The next start finishes the cut-off run and then does what it was asked:
// an unattended run completes the installation or the removal, also after a
// restart; the window offers what the record it then reads says. Cut where
// each kind of step begins.
void TestInterruptions::nextStart()
{
    QFETCH(Scenario, scenario);
    RecordedRun run(scenario);
    Host &host = run.host;
    const Recording &recording = run.recording;
    for (const Cut &cut : recording.cuts) {
        if (!cut.firstOfItsKind)
            continue;
        for (const Start start : {Start::Quiet, Start::AfterRestart, Start::Window}) {
            HostCopy::restore(host, cut.copy);
            verifyNextStart(host, scenario, start, recording, cut);
            if (QTest::currentTestFailed())
                return qWarning("started as %d, cut off after writing %s", int(start),
                                cut.entry.constData());
        }
    }
}

void TestInterruptions::unreadableJournals_data()
{
    QTest::addColumn<QByteArray>("appended");
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("setAside");
    const QByteArray torn("0123456789abcdef {\"id\":9");
    const QByteArray badCheck("0000000000000000 {\"id\":900,\"kind\":\"committed\"}\n");
    const QByteArray damaged = badCheck + entryLine(JournalEntry::Kind::Committed, 901);
    QTest::addRow("a torn last entry") << torn << false << 0 << false;
    QTest::addRow("a last entry whose check fails") << badCheck << false << 0 << false;
    QTest::addRow("a damaged entry before the last") << damaged << false << 1603 << true;
    QTest::addRow("a damaged entry before the last, the window") << damaged << true << 0 << true;
}

// A write cut off half-way is no entry; a line that is no entry before the
// last means the file is not what this setup wrote: it is set aside for
// support, named with the time, the run that found it fails and says so, and
// the next one starts clean. Entries that lead outside the product's places
// are refused, the rest of the journal finished.
void TestInterruptions::unreadableJournals()
{
    QFETCH(QByteArray, appended);
    QFETCH(bool, window);
    QFETCH(int, exitCode);
    QFETCH(bool, setAside);
    QTemporaryDir cuts;
    Host host;
    seed(host, Scenario::UpgradeWithService);
    host.create("Elsewhere/canary.txt");
    host.create("Elsewhere/moved.txt");
    const Recording recording = record(host, Scenario::UpgradeWithService, cuts.path());
    HostCopy::restore(host, recording.cuts.at(recording.cuts.size() / 2).copy);
    const QString outside = host.path("Elsewhere/canary.txt");
    appendEntries({entryOf(JournalEntry::Kind::FileCreated, outside),
                   entryOf(JournalEntry::Kind::Moved, host.path("Elsewhere/back.txt"),
                           host.path("Elsewhere/moved.txt")),
                   entryOf(JournalEntry::Kind::FileCreated,
                           host.path(productFolder) + "../../../Elsewhere/canary.txt")},
                  appended);
    const QByteArray written = contentOf(Journal::filePath());
    const QString log = host.path("Current/setup.log");

    QString message;
    if (window)
        QTimer::singleShot(0, [&message] { message = clickOkOfTheWindow(); });
    QCOMPARE(runWholeSetup(window ? QStringList() : QStringList {"/quiet", "/log", log}), exitCode);

    QVERIFY(QFileInfo::exists(host.path("Elsewhere/canary.txt")));
    QVERIFY(QFileInfo::exists(host.path("Elsewhere/moved.txt")));
    QVERIFY(!QFileInfo::exists(host.path("Elsewhere/back.txt")));
    QVERIFY(!QFileInfo::exists(Journal::filePath()));
    const QString text = QString::fromUtf8(contentOf(log));
    if (setAside)
        return verifySetAside(host, written, window ? message : text);
    QVERIFY(text.contains("refused, outside the product's places: created " + outside));
    QVERIFY(text.contains("rolled the unfinished run back"));
    Machine now = Machine::of(host);
    now.files.remove("Current/setup.log");
    COMPARE_MACHINES(now, recording.after);
}

// A torn last line stays torn when the rollback behind it cannot finish yet
// (a file in use): the marks it writes meanwhile never follow it, so once
// the file is free the journal still reads and is finished.
void TestInterruptions::tornTailWhileAFileIsInUse()
{
    RecordedRun run(Scenario::UpgradeWithService);
    Host &host = run.host;
    restoreBeforeTheCommit(host, run.recording);
    if (QTest::currentTestFailed())
        return;
    appendEntries({}, "0123456789abcdef {\"id\":9");
    const QString newApplication = host.path(productFolder + "QuorvelKeelview.exe");
    QVERIFY(EmulatedHost::markInUse(newApplication));

    QCOMPARE(runWholeSetup({"/quiet"}), 1618);

    const JournalContents left = JournalContents::parse(contentOf(Journal::filePath()));
    QVERIFY(!left.damaged);
    QVERIFY(left.entries.constLast().kind == JournalEntry::Kind::Undone);
    EmulatedHost::restart();
    QCOMPARE(runWholeSetup({"/quiet"}), 0);
    verifyWhole(host, Scenario::UpgradeWithService, {});
    COMPARE_MACHINES(Machine::of(host), run.recording.after);
}

// An upgrade as the system account takes the links from every user's desktop
// too; cut off before its commit point, the next start puts them back.
void TestInterruptions::everyUsersLinkComesBack()
{
    QTemporaryDir cuts;
    Host host;
    seed(host, Scenario::UpgradeWithService);
    const QString usersLink = QStringLiteral("Users/anna/Desktop/Quor Vel Keelview.lnk");
    host.create(usersLink + " -> " + productFolder + "QuorvelKeelview.exe");
    qputenv("QUORVEL_HOST_ACCOUNT", "SYSTEM");
    const Recording recording = record(host, Scenario::UpgradeWithService, cuts.path());
    qunsetenv("QUORVEL_HOST_ACCOUNT");
    QCOMPARE(recording.exitCode, 0);
    QVERIFY(!QFileInfo(host.path(usersLink)).isSymLink());
    restoreBeforeTheCommit(host, recording);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!QFileInfo(host.path(usersLink)).isSymLink());

    QCOMPARE(Journal::finishUnfinished(JournalPlaces::ofThisSystem(UninstallEntry::keyPrefix(9))),
             Journal::Finished::RolledBack);

    QCOMPARE(QFileInfo(host.path(usersLink)).symLinkTarget(),
             host.path(productFolder + "QuorvelKeelview.exe"));
}

// A run cut off while a window stood open left its journal: the window
// finishes it once it claims for its action, before it reads the record
// again, and then shows what that record says instead of acting.
void TestInterruptions::windowFinishesAJournalLeftMeanwhile()
{
    RecordedRun run(Scenario::UpgradeWithService);
    Host &host = run.host;
    restoreBeforeTheCommit(host, run.recording);
    if (QTest::currentTestFailed())
        return;
    Window window;
    QCOMPARE(window.state(), int(OfferInstall));

    window.action()->click();

    QVERIFY(!QFileInfo::exists(Journal::filePath()));
    QCOMPARE(window.state(), int(OfferUpgrade));
    EmulatedHost::restart();
    COMPARE_MACHINES(Machine::of(host), run.recording.before);
}

QTEST_MAIN(TestInterruptions)
#include "tst_interruptions.moc"
