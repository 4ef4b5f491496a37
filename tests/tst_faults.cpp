#include "core/journal.h"
#include "platform/posix/emulatedhost.h"
#include "testsupport/endtoend.h"
#include "testsupport/hostcopy.h"
#include "testsupport/machine.h"
#include "testsupport/registryseed.h"

#include <QMutex>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <optional>

using namespace EndToEnd;
using Platform::FileOperation;
using Platform::FileOutcome;

// Each file operation of an installation, an upgrade, a repair and a removal,
// one at a time, ends the run (a crash, a tool's time-out), tears its write
// and ends the run, or fails as on a full disk or by an I/O error. The run
// reports a true code; the next start in any mode, or a restart and then a
// start, leaves one complete version (or none after a removal) whose record,
// entry, link and service match its files, no journal, nothing set aside,
// nothing that nothing will ever clean, and the user's files.
class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstInstallation_data();
    void firstInstallation();
    void upgrade_data();
    void upgrade();
    void repair_data();
    void repair();
    void removal_data();
    void removal();

private:
    void addRows();
    void faultAtOneOperation();
};

namespace {

enum class Sequence { FirstInstallation, Upgrade, Repair, Removal };
enum class Fault { End, Tear, DiskFull, IoError };
enum class Start { Quiet, Window, AfterRestart };

// Every operation where there are no more; else this many, evenly spread. The
// checked builds, several times slower, ask for fewer (KEELVIEW_FAULT_SAMPLE).
int sampled()
{
    bool given = false;
    const int asked = qEnvironmentVariableIntValue("KEELVIEW_FAULT_SAMPLE", &given);
    return given && asked > 0 ? asked : 60;
}

struct Operation
{
    FileOperation kind;
    QString path;
};

QString nameOf(FileOperation kind)
{
    static const char *const names[] = {"create", "write", "flush", "rename",  "delete",
                                        "mode",   "mkdir", "rmdir", "registry"};
    return QString::fromLatin1(names[int(kind)]);
}

// A name set aside ends in a random part: the row's name stays the same from run to run.
QString stableNameOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const int aside = name.indexOf(QLatin1String(".~"));
    return aside < 0 ? name : name.left(aside + 2);
}

QString nameOf(Fault fault)
{
    static const char *const names[] = {"end", "tear", "full disk", "I/O error"};
    return QString::fromLatin1(names[int(fault)]);
}

QStringList argumentsOf(Sequence sequence)
{
    switch (sequence) {
    case Sequence::Removal:
        return {"/uninstall", "/quiet"};
    case Sequence::Repair:
        return {"/repair", "/quiet"};
    default:
        return {"/quiet"};
    }
}

// The machine with the deletions that wait for the restart: what a cut-off
// run leaves is all of it.
Machine machineWithSchedule(const Host &host)
{
    Machine machine = Machine::of(host);
    machine.files.insert("(at the restart)", contentOf(EmulatedHost::pendingDeletionsFile()));
    return machine;
}

void seed(Host &host, Sequence sequence)
{
    seedCulture(QStringLiteral("en-US"));
    switch (sequence) {
    case Sequence::FirstInstallation:
        seedUserFilesInProductFolder(host);
        break;
    case Sequence::Upgrade:
        seedOlderVersionWithService(host);
        break;
    case Sequence::Repair:
    case Sequence::Removal:
        host.create(companyFolder + "notes.txt");
        QCOMPARE(runWholeSetup({"/quiet"}), 0);
        if (sequence == Sequence::Repair)
            QVERIFY(QFile::remove(host.path(productFolder + "QuorvelKeelview.exe")));
        break;
    }
}

// A sequence's run without a fault: every file operation it asks for, and
// the machine before and after. Its copies lie outside the host, whose
// temporary folder lies in it.
struct CleanRun
{
    explicit CleanRun(Sequence sequence)
        : sequence(sequence)
        , host(std::make_unique<Host>())
    {
        seed(*host, sequence);
        serviceBefore =
            ServiceState::after(host->recorder.events(), sequence == Sequence::Upgrade).installed;
        HostCopy::copyTree(host->fixture.root(), baseline());
        host->recorder.clear();
        before = Machine::of(*host);
        QMutex lock;
        Platform::hooks().fileOperation = [&](FileOperation kind, const QString &path) {
            QMutexLocker locked(&lock);
            operations.append({kind, path});
            return FileOutcome::Done;
        };
        exitCode = runWholeSetup(argumentsOf(sequence));
        Platform::hooks().fileOperation = nullptr;
        serviceAfterRun = ServiceState::after(host->recorder.events(), serviceBefore).installed;
        EmulatedHost::restart();
        after = Machine::of(*host);
    }

    QString baseline() const { return copies.path() + "/baseline"; }
    QString afterFault() const { return copies.path() + "/after-fault"; }

    Sequence sequence;
    QTemporaryDir copies;
    std::unique_ptr<Host> host;
    QVector<Operation> operations;
    Machine before;
    Machine after;
    bool serviceBefore = false;
    bool serviceAfterRun = false;
    int exitCode = -1;
};

std::unique_ptr<CleanRun> &cleanRun()
{
    static std::unique_ptr<CleanRun> run;
    return run;
}

QVector<int> evenSample(const QVector<int> &numbers)
{
    const int count = sampled();
    if (numbers.size() <= count)
        return numbers;
    QVector<int> sample;
    for (int i = 0; i < count; ++i)
        sample.append(numbers.at(i * numbers.size() / count));
    return sample;
}

// The run with the fault at one operation. After an end or a tear every
// changing operation is refused, as a crash at that instant leaves the disk;
// what changed after it went past the hooks.
struct FaultRun
{
    FaultRun(Host &host, Sequence sequence, Fault fault, int at)
    {
        QMutex lock;
        int number = 0;
        bool ended = false;
        Platform::hooks().fileOperation = [&](FileOperation, const QString &) {
            QMutexLocker locked(&lock);
            if (ended) {
                if (!atCut) // after a tear, once its bytes have landed
                    atCut = machineWithSchedule(host);
                return FileOutcome::Fails;
            }
            if (number++ != at)
                return FileOutcome::Done;
            switch (fault) {
            case Fault::End:
                ended = true;
                atCut = machineWithSchedule(host);
                return FileOutcome::Fails;
            case Fault::Tear:
                ended = true;
                return FileOutcome::FailsInPart;
            case Fault::DiskFull:
                return FileOutcome::FailsInPart;
            case Fault::IoError:
                return FileOutcome::Fails;
            }
            return FileOutcome::Done;
        };
        exitCode = runWholeSetup(argumentsOf(sequence));
        Platform::hooks().fileOperation = nullptr;
        if (ended && !atCut)
            atCut = machineWithSchedule(host);
        events = host.recorder.events();
    }

    int exitCode = -1;
    std::optional<Machine> atCut;
    QStringList events;
};

bool claimsDone(int exitCode)
{
    return exitCode == 0 || exitCode == 3010;
}

// Leaves the window at its first page; what that page says.
QString windowMessage()
{
    QString message;
    QTimer::singleShot(0, [&message] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *label = window->findChild<QLabel *>("messageLabel"))
                message = label->text();
        }
        QCoreApplication::exit(0);
    });
    const int exitCode = runWholeSetup({});
    return exitCode == 0 ? message : QStringLiteral("(exit code %1)").arg(exitCode);
}

// The window offers what the record says, and nothing else.
void verifyOffer(const QString &message)
{
    const QString recorded = registryValue(recordKey, "CurrentVersion").toString();
    const bool offersUpgrade = message.contains(olderVersion + " has been detected");
    const bool offersRemoval = message.contains("will remove");
    QVERIFY2(!message.startsWith("(exit code") && offersUpgrade == (recorded == olderVersion)
                 && offersRemoval == (recorded == payloadVersion),
             qPrintable(recorded + ": " + message));
}

void verifyNothingLeftAside(const Host &host)
{
    for (const QString &entry : host.entries())
        QVERIFY2(!entry.contains(".~"), qPrintable(entry));
}

// The host stands as the faulted run left it.
void verifyStart(CleanRun &run, Start start, const FaultRun &faulted)
{
    Host &host = *run.host;
    if (start == Start::AfterRestart)
        EmulatedHost::restart();
    QString message;
    if (start == Start::Window) {
        message = windowMessage();
    } else {
        const int exitCode = runWholeSetup(argumentsOf(run.sequence));
        QVERIFY2(claimsDone(exitCode), qPrintable(QString::number(exitCode)));
    }
    QVERIFY(!QFileInfo::exists(Journal::filePath()));
    if (start == Start::Window)
        verifyOffer(message);
    const bool service =
        ServiceState::after(faulted.events + host.recorder.events(), run.serviceBefore).installed;
    EmulatedHost::restart();
    verifyNothingLeftAside(host);
    const Machine now = Machine::of(host);
    // Only the window may find the older state, and only after a run that did not claim it done.
    if (start == Start::Window && !claimsDone(faulted.exitCode) && now == run.before) {
        // A rollback puts back the service that the record names, which a
        // first installation records without installing it.
        const bool recorded = !registryValue(recordKey, "CurrentSrvVersion").toString().isEmpty();
        QVERIFY2(service == run.serviceBefore || service == recorded,
                 qPrintable(QStringLiteral("service installed: %1").arg(service)));
        return;
    }
    COMPARE_MACHINES(now, run.after);
    QCOMPARE(service, run.serviceAfterRun);
}

} // namespace

Q_DECLARE_METATYPE(Fault)

// The hosts and their copies take many thousand writes: in memory they cost little.
void TestFaults::initTestCase()
{
    const QStorageInfo memory(QStringLiteral("/dev/shm"));
    if (QFileInfo(memory.rootPath()).isWritable() && memory.bytesAvailable() > (qint64(1) << 30))
        qputenv("TMPDIR", "/dev/shm");
}

// An end and an I/O error at any operation; a tear and a full disk at the
// writes, where they differ from those two.
void TestFaults::addRows()
{
    const CleanRun &run = *cleanRun();
    QVERIFY(claimsDone(run.exitCode));
    QVERIFY(!run.operations.isEmpty());
    QVector<int> all;
    QVector<int> writes;
    for (int number = 0; number < run.operations.size(); ++number) {
        all.append(number);
        if (run.operations.at(number).kind == FileOperation::Write)
            writes.append(number);
    }
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("operation");
    for (const Fault fault : {Fault::End, Fault::Tear, Fault::DiskFull, Fault::IoError}) {
        const bool writesOnly = fault == Fault::Tear || fault == Fault::DiskFull;
        for (const int number : evenSample(writesOnly ? writes : all)) {
            const Operation &operation = run.operations.at(number);
            QTest::addRow("%s at %d, %s %s", qPrintable(nameOf(fault)), number,
                          qPrintable(nameOf(operation.kind)),
                          qPrintable(stableNameOf(operation.path)))
                << fault << number;
        }
    }
}

void TestFaults::faultAtOneOperation()
{
    QFETCH(Fault, fault);
    QFETCH(int, operation);
    CleanRun &run = *cleanRun();
    Host &host = *run.host;
    HostCopy::restore(host, run.baseline());

    const FaultRun faulted(host, run.sequence, fault, operation);

    if (faulted.atCut)
        COMPARE_MACHINES(machineWithSchedule(host), *faulted.atCut);
    QVERIFY2(faulted.exitCode > 0 || claimsDone(faulted.exitCode),
             qPrintable(QString::number(faulted.exitCode)));
    // Nothing is in use here: no run has a reason to ask anyone to wait.
    QVERIFY(faulted.exitCode != 1618);
    QDir(run.afterFault()).removeRecursively();
    HostCopy::copyTree(host.fixture.root(), run.afterFault());
    for (const Start start : {Start::Quiet, Start::Window, Start::AfterRestart}) {
        if (start == Start::Quiet)
            host.recorder.clear();
        else
            HostCopy::restore(host, run.afterFault());
        verifyStart(run, start, faulted);
        if (QTest::currentTestFailed())
            return qWarning("the next start: %s, after the faulted run's exit code %d",
                            start == Start::Quiet        ? "/quiet"
                                : start == Start::Window ? "the window"
                                                         : "a restart, then /quiet",
                            faulted.exitCode);
    }
}

void TestFaults::firstInstallation_data()
{
    cleanRun().reset();
    cleanRun() = std::make_unique<CleanRun>(Sequence::FirstInstallation);
    addRows();
}

void TestFaults::firstInstallation()
{
    faultAtOneOperation();
}

void TestFaults::upgrade_data()
{
    cleanRun().reset();
    cleanRun() = std::make_unique<CleanRun>(Sequence::Upgrade);
    addRows();
}

void TestFaults::upgrade()
{
    faultAtOneOperation();
}

void TestFaults::repair_data()
{
    cleanRun().reset();
    cleanRun() = std::make_unique<CleanRun>(Sequence::Repair);
    addRows();
}

void TestFaults::repair()
{
    faultAtOneOperation();
}

void TestFaults::removal_data()
{
    cleanRun().reset();
    cleanRun() = std::make_unique<CleanRun>(Sequence::Removal);
    addRows();
}

void TestFaults::removal()
{
    faultAtOneOperation();
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
