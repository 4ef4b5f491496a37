#include "app/setuprun.h"
#include "app/switchtable.h"
#include "core/journal.h"
#include "platform/posix/emulatedhost.h"
#include "platform/posix/exitcodechannel.h"
#include "testsupport/endtoend.h"
#include "testsupport/fulldisk.h"
#include "testsupport/registryseed.h"

#include <QMessageBox>
#include <QProcess>

#include <atomic>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

using namespace EndToEnd;

// Deployment tools run the setup with switches and read its exit code: no
// window or none that needs input, and the same decisions as the window's.
class TestUnattended : public QObject
{
    Q_OBJECT

private slots:
    void decidesAsTheWindow_data();
    void decidesAsTheWindow();
    void removal_data();
    void removal();
    void failedRemovalCanBeTriedAgain();
    void removalFromTheInstalledCopy();
    void restartAskedForThroughTheHandOver();
    void handOverCutOffBeforeTheCopyRuns();
    void installersOutcomes_data();
    void installersOutcomes();
    void cancelAfterAFailure();
    void failures_data();
    void failures();
    void silentRefusalOfAnInteractiveRun();
    void logOnlyWhenAskedFor();
    void logSpellings_data();
    void logSpellings();
    void unsafeLogs_data();
    void unsafeLogs();
    void anotherSetupRunning();
    void windowShowsWhatChangedMeanwhile();
    void switchesBoxBesideAQuietRun();
    void staleLocksDoNotStopTheSetup_data();
    void staleLocksDoNotStopTheSetup();
    void systemAccountLinksForEveryUser();
    void userRecordDecidesOnlyWithItsFolder_data();
    void languageSwitch_data();
    void desktopLinkLeftOut_data();
    void repairOfTheSameVersion_data();
    void switchesShown_data();
    void switchesShown();
    void repairOfTheSameVersion();
    void desktopLinkLeftOut();
    void desktopLinkChangeOnAFullDisk();
    void startMenuEntryLeftOut_data();
    void startMenuEntryLeftOut();
    void languageSwitch();
    void userRecordDecidesOnlyWithItsFolder();
    void systemAccountRemovesEveryUsersLinks();
    void interactiveRunIgnoresTheSwitches_data();
    void interactiveRunIgnoresTheSwitches();
    void otherInstallersSpellings_data();
    void otherInstallersSpellings();
    void nobodySeesTheWindow();
};

namespace {

enum class Installed { Nothing, Older, Same, Newer };
enum class Damage {
    None,
    DeletedProgram,
    DeletedSetupCopy,
    ChangedFile,
    MissingEntry,
    DeletedStartMenuEntry
};

const QString linkForEveryUser = QStringLiteral("Users/Public/Desktop/Quor Vel Keelview.lnk");

QString versionOf(Installed installed)
{
    switch (installed) {
    case Installed::Older:
        return QStringLiteral("2.2.0.0");
    case Installed::Same:
        return payloadVersion;
    case Installed::Newer:
        return QStringLiteral("2.4.0.0");
    default:
        return QString();
    }
}

void seed(const Host &host, Installed installed)
{
    seedCulture(QStringLiteral("en-US"));
    if (installed == Installed::Nothing)
        return;
    seedInstalledRecord(versionOf(installed), QString(), host.path(productFolder));
    for (const char *file : {"QuorvelKeelview.exe", "QuorvelKeelviewSetup.exe"})
        host.create(productFolder + file);
}

// What a run shows: the windows that appeared and the widgets shown in them.
class ShownWidgets : public QObject
{
public:
    ShownWidgets() { qApp->installEventFilter(this); }
    ~ShownWidgets() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && event->type() == QEvent::Show)
            (widget->isWindow() ? windows : widgets).append(widget->objectName());
        return false;
    }

    QStringList windows;
    QStringList widgets;
};

int run(const QStringList &arguments)
{
    return runWholeSetup(arguments);
}

// Nothing of it missing, as a run of this setup leaves it.
void installCompletely(Host &host)
{
    seed(host, Installed::Nothing);
    QCOMPARE(run({"/quiet"}), 0);
    host.recorder.clear();
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

// The setup program itself, started as a deployment tool starts it: its whole
// exit code, as Windows hands it over.
int runProgram(const QString &program, const QStringList &arguments)
{
    const ExitCodeChannel channel;
    QProcessEnvironment environment = offscreen();
    environment.insert(ExitCodeChannel::variable, channel.file());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return channel.wholeCode(process.exitCode());
}

// The installed setup copy, the real program, as the uninstall entry names it.
QString installRealSetupCopy(const Host &host)
{
    const QString setupCopy = host.path(productFolder + "QuorvelKeelviewSetup.exe");
    QFile::remove(setupCopy);
    return QFile::copy(qEnvironmentVariable("KEELVIEW_SETUP_PROGRAM"), setupCopy) ? setupCopy
                                                                                  : QString();
}

QString setupProgram()
{
    return qEnvironmentVariable("KEELVIEW_SETUP_PROGRAM");
}

// What waits for the next restart, relative to the host root.
QStringList pendingDeletions(const Host &host)
{
    QStringList paths;
    const QList<QByteArray> lines = contentOf(EmulatedHost::pendingDeletionsFile()).split('\n');
    for (const QByteArray &line : lines) {
        if (!line.isEmpty())
            paths << QDir(host.fixture.root())
                         .relativeFilePath(
                             QFile::decodeName(QByteArray::fromPercentEncoding(line)));
    }
    return paths;
}

} // namespace

Q_DECLARE_METATYPE(Installed)
Q_DECLARE_METATYPE(Damage)

namespace {

void damage(const Host &host, Damage damage)
{
    switch (damage) {
    case Damage::DeletedProgram:
        QVERIFY(QFile::remove(host.path(productFolder + "QuorvelKeelview.exe")));
        break;
    case Damage::DeletedSetupCopy:
        QVERIFY(QFile::remove(host.path(productFolder + "QuorvelKeelviewSetup.exe")));
        break;
    case Damage::ChangedFile: {
        QFile file(host.path(productFolder + "usb_config.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("changed");
        break;
    }
    case Damage::MissingEntry: {
        const auto entry = RegistryKey::openPath(entryKey);
        entry->clear();
        QVERIFY(entry->sync());
        break;
    }
    case Damage::DeletedStartMenuEntry:
        QVERIFY(QFile::remove(host.path(startMenuEntry)));
        break;
    default:
        break;
    }
}

} // namespace
Q_DECLARE_METATYPE(SetupSwitches::Mode)

void TestUnattended::decidesAsTheWindow_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Installed>("installed");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("changes");
    for (const char *mode : {"/quiet", "/S", "/passive"}) {
        QTest::addRow("%s, nothing installed", mode) << mode << Installed::Nothing << 0 << true;
        QTest::addRow("%s, older version", mode) << mode << Installed::Older << 0 << true;
        QTest::addRow("%s, same version", mode) << mode << Installed::Same << 0 << false;
        QTest::addRow("%s, newer version", mode) << mode << Installed::Newer << 1638 << false;
    }
}

// Installs or upgrades, or leaves the machine as it is; /quiet shows no
// window, /passive one with its progress, and neither waits for a click or
// starts the application.
void TestUnattended::decidesAsTheWindow()
{
    QFETCH(QString, mode);
    QFETCH(Installed, installed);
    QFETCH(int, exitCode);
    QFETCH(bool, changes);
    Host host;
    if (installed == Installed::Same)
        installCompletely(host);
    else
        seed(host, installed);
    const QMap<QString, QByteArray> before = host.contents();
    const ShownWidgets shown;

    QCOMPARE(run({mode}), exitCode);

    QCOMPARE(host.recorder.events("launch"), QStringList());
    const bool passive = mode == QLatin1String("/passive");
    // Nothing to do ends the run before any window.
    QCOMPARE(shown.windows, passive && changes ? QStringList {"MainWindow"} : QStringList());
    QCOMPARE(shown.widgets.contains("progressBar"), passive && changes);
    if (!changes) {
        QCOMPARE(host.contents(), before);
        return;
    }
    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
    QVERIFY(QFileInfo(host.path(currentLink)).isSymLink());
    QCOMPARE(filesBelow(host.path(productFolder)).size(), 363 + 1);
    const QString setupCopy =
        '"' + backslashed(host.path(productFolder)) + "QuorvelKeelviewSetup.exe\"";
    QCOMPARE(registryValue(entryKey, "QuietUninstallString").toString(),
             setupCopy + " /uninstall /quiet");
}

void TestUnattended::removal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Installed>("installed");
    QTest::addColumn<bool>("inUse"); // the setup copy, as when it runs the removal
    QTest::addColumn<int>("exitCode");
    const QStringList quiet {"/uninstall", "/quiet"};
    QTest::addRow("same version") << quiet << Installed::Same << false << 0;
    QTest::addRow("older version") << quiet << Installed::Older << false << 0;
    QTest::addRow("from the running setup copy") << quiet << Installed::Same << true << 0;
    QTest::addRow("passive") << QStringList {"/passive", "/uninstall"} << Installed::Same << false
                             << 0;
    QTest::addRow("nothing installed") << quiet << Installed::Nothing << false << 0;
}

// The uninstall entry's quiet command removes everything; the running setup
// copy leaves for a private temporary folder, which the restart deletes.
void TestUnattended::removal()
{
    QFETCH(QStringList, arguments);
    QFETCH(Installed, installed);
    QFETCH(bool, inUse);
    QFETCH(int, exitCode);
    Host host;
    seed(host, installed);
    if (inUse)
        QVERIFY(EmulatedHost::markInUse(host.path(productFolder + "QuorvelKeelviewSetup.exe")));

    QCOMPARE(run(arguments), exitCode);

    QCOMPARE(host.entries(), QStringList());
    QCOMPARE(contentOf(EmulatedHost::pendingDeletionsFile()).contains("QuorvelKeelviewSetup.exe"),
             inUse);
    QVERIFY(!registryValue(recordKey, "CurrentVersion").isValid());
    EmulatedHost::restart();
    QCOMPARE(host.entries(), QStringList());
}

// A removal that leaves a file for good keeps what Windows' list needs to try
// again: the record, the entry, the setup copy it names and the link. Tried
// again through the entry's quiet command once the disk has room, it completes.
void TestUnattended::failedRemovalCanBeTriedAgain()
{
    Host host;
    seed(host, Installed::Same);
    host.create(currentLink + " -> " + productFolder + "QuorvelKeelview.exe");
    const QString setupCopy = host.path(productFolder + "QuorvelKeelviewSetup.exe");
    const QString quietCommand = '"' + backslashed(setupCopy) + "\" /uninstall /quiet";
    RegistryKey::openPath(entryKey)->setValue("QuietUninstallString", quietCommand);
    // The removal runs from the setup copy, and the disk fills up once it is
    // past its point of no return: nothing can wait for the restart.
    QVERIFY(EmulatedHost::markInUse(setupCopy));
    std::optional<FullDisk> full;
    Platform::hooks().wroteThrough = [&full](const QString &journal) {
        if (!full && contentOf(journal).contains("\"committed\""))
            full.emplace();
    };

    QCOMPARE(run({"/uninstall", "/quiet"}), 1603);
    full.reset();
    Platform::hooks().wroteThrough = nullptr;

    QVERIFY(QFileInfo::exists(setupCopy));
    QVERIFY(QFileInfo(host.path(currentLink)).isSymLink());
    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
    const QString command = registryValue(entryKey, "QuietUninstallString").toString();
    QCOMPARE(command, quietCommand);
    const QStringList arguments = EmulatedHost::resolveCommandLine(command);
    QCOMPARE(QFileInfo(arguments.first()), QFileInfo(setupCopy));

    QCOMPARE(run(arguments.mid(1)), 0);
    QVERIFY(!registryValue(recordKey, "CurrentVersion").isValid());
    QVERIFY(!QFileInfo(host.path(currentLink)).isSymLink());
    EmulatedHost::restart();
    QCOMPARE(host.entries(), QStringList());
}

// The uninstall entry's own command, run by the setup copy that Windows holds
// while it runs: it continues from a copy in a private temporary folder, and
// nothing of the product is left or waits for the restart. Both copies, the
// one it ran from and the installed one it moved out, are scheduled.
void TestUnattended::removalFromTheInstalledCopy()
{
    Host host;
    seed(host, Installed::Same);
    const QString setupCopy = installRealSetupCopy(host);
    QVERIFY(!setupCopy.isEmpty());
    const QString log = host.path("Current/removal.log");

    QCOMPARE(runProgram(setupCopy, {"/uninstall", "/quiet", "/log", backslashed(log)}), 0);

    QVERIFY(!QFileInfo::exists(host.path(companyFolder)));
    QVERIFY(!registryValue(recordKey, "CurrentVersion").isValid());
    const QStringList pending = pendingDeletions(host);
    QCOMPARE(pending.size(), 4);
    for (const QString &path : pending)
        QVERIFY2(path.startsWith("Windows/Temp/QuorvelKeelviewSetup-"), qPrintable(path));
    const QString text = QString::fromUtf8(contentOf(log));
    for (const QString &line :
         {QStringLiteral("ran taskkill /im QuorvelKeelview.exe /f: exit code"),
          "deleted " + host.path(productFolder) + "QuorvelKeelview.exe",
          "deleted " + host.path(productFolder).chopped(1)})
        QVERIFY2(text.contains(line), qPrintable(line));
    QVERIFY(text.endsWith("exit code 0\n"));
    EmulatedHost::restart();
    QCOMPARE(
        QDir(EmulatedHost::systemTempFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList());
}

// The entry's command cut off after it made and scheduled its copy, before
// that copy ran: nothing of the installation changed yet, so the same
// command removes it, and the restart takes both copies.
void TestUnattended::handOverCutOffBeforeTheCopyRuns()
{
    Host host;
    seed(host, Installed::Same);
    const QString setupCopy = installRealSetupCopy(host);
    QVERIFY(!setupCopy.isEmpty());
    const QString folder = Platform::makePrivateTempFolder();
    const QString leftCopy = folder + "/QuorvelKeelviewSetup.exe";
    QVERIFY(Platform::copyFile(setupCopy, leftCopy));
    QVERIFY(Platform::deleteAtRestart(leftCopy) && Platform::deleteAtRestart(folder));

    QCOMPARE(runProgram(setupCopy, {"/uninstall", "/quiet"}), 0);

    QVERIFY(!QFileInfo::exists(host.path(companyFolder)));
    QVERIFY(!registryValue(entryKey, "QuietUninstallString").isValid());
    EmulatedHost::restart();
    QCOMPARE(
        QDir(EmulatedHost::systemTempFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList());
}

// The copy that the entry's command hands the removal over to asks for the
// restart (a file in use waits for it): the deployment tool gets the 3010.
void TestUnattended::restartAskedForThroughTheHandOver()
{
    Host host;
    seed(host, Installed::Same);
    const QString setupCopy = installRealSetupCopy(host);
    QVERIFY(!setupCopy.isEmpty());
    QVERIFY(EmulatedHost::markInUse(host.path(productFolder + "QuorvelKeelview.exe")));

    QCOMPARE(runProgram(setupCopy, {"/uninstall", "/quiet"}), 3010);

    QVERIFY(!registryValue(recordKey, "CurrentVersion").isValid());
    EmulatedHost::restart();
    QVERIFY(!QFileInfo::exists(host.path(companyFolder)));
}

void TestUnattended::installersOutcomes_data()
{
    QTest::addColumn<bool>("serviceRecorded"); // an older version with its service
    QTest::addColumn<QString>("command"); // the command that answers
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("installed");
    QTest::addRow("runtime: another installation") << false << "vcredist" << 1618 << 1618 << false;
    QTest::addRow("runtime: restart started") << false << "vcredist" << 1641 << 3010 << true;
    QTest::addRow("runtime: restart required") << false << "vcredist" << 3010 << 3010 << true;
    QTest::addRow("runtime: fatal error") << false << "vcredist" << 1603 << 1603 << false;
    QTest::addRow("service installation fails") << true << "msiexec /i" << 1603 << 1603 << false;
    QTest::addRow("service: nothing to remove") << true << "msiexec /x" << 1605 << 0 << true;
}

// What the installers answer reaches the deployment tool: a busy Windows
// Installer as 1618 to try again, a restart as 3010, a failure with its
// rollback, the older version back.
void TestUnattended::installersOutcomes()
{
    QFETCH(bool, serviceRecorded);
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(int, exitCode);
    QFETCH(bool, installed);
    Host host;
    seed(host, serviceRecorded ? Installed::Older : Installed::Nothing);
    if (serviceRecorded)
        seedInstalledRecord(versionOf(Installed::Older), "1.0.0.0", host.path(productFolder));
    const QVariant before = registryValue(recordKey, "CurrentVersion");
    host.recorder.exitCode = [command, answer](const QString &line) {
        return line.contains(command) ? answer : 0;
    };

    QCOMPARE(run({"/quiet"}), exitCode);

    QCOMPARE(registryValue(recordKey, "CurrentVersion"),
             installed ? QVariant(payloadVersion) : before);
    QCOMPARE(QFileInfo::exists(host.path(productFolder + "QuorvelKeelview.exe")),
             installed || serviceRecorded);
}

// Cancel, shown while a failed /passive run cleans up, ends the run with the
// failure's code, not with success.
void TestUnattended::cancelAfterAFailure()
{
    Host host;
    seed(host, Installed::Nothing);
    std::atomic<bool> failed {false};
    std::atomic<bool> cancelled {false};
    host.recorder.exitCode = [&failed](const QString &line) {
        failed = line.contains("vcredist");
        return failed ? 1603 : 0;
    };
    // The clean-up waits for the click, as it would at its real pace.
    Platform::Hooks holding = Platform::hooks();
    holding.sleep = [&failed, &cancelled](unsigned long) {
        while (failed && !cancelled)
            QThread::msleep(5);
    };
    const Platform::ScopedHooks held(holding);
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&cancelled] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *cancel = window->findChild<QPushButton *>("butAction_2");
            if (cancel && cancel->isVisible() && !cancelled) {
                cancelled = true;
                cancel->click();
            }
        }
    });
    clicker.start(5);

    QCOMPARE(run({"/passive"}), 1603);
    QVERIFY(cancelled);
}

void TestUnattended::failures_data()
{
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<int>("exitCode");
    QTest::addRow("not an administrator") << false << false << 5;
    QTest::addRow("full disk") << true << true << 1603;
}

// A failed installation is cleaned up before the run ends with its code.
void TestUnattended::failures()
{
    QFETCH(bool, admin);
    QFETCH(bool, diskFull);
    QFETCH(int, exitCode);
    Host host;
    seed(host, Installed::Nothing);
    host.recorder.admin = admin;
    const QStringList before = host.entries();
    const QByteArray machine = contentOf(host.fixture.machineRegistryFile());
    const ShownWidgets shown;
    std::optional<FullDisk> full;
    if (diskFull)
        full.emplace();

    QCOMPARE(run({"/quiet"}), exitCode);

    full.reset();
    QCOMPARE(shown.windows, QStringList());
    QCOMPARE(host.entries(), before);
    QCOMPARE(contentOf(host.fixture.machineRegistryFile()), machine);
}

// "-S" makes a refusal end the program at once with code 0.
void TestUnattended::silentRefusalOfAnInteractiveRun()
{
    Host host;
    seed(host, Installed::Newer);
    const QStringList before = host.entries();
    const ShownWidgets shown;

    QCOMPARE(run({"-S"}), 0);

    QCOMPARE(shown.windows, QStringList());
    QCOMPARE(host.entries(), before);
}

// The log holds each step and the outcome; without /log no file is written.
void TestUnattended::logOnlyWhenAskedFor()
{
    Host host;
    seed(host, Installed::Nothing);
    QCOMPARE(run({"/quiet"}), 0);
    const QStringList withoutLog = host.entries();
    Host logged;
    seed(logged, Installed::Nothing);
    const QString log = logged.path("Current/setup.log");

    QCOMPARE(run({"/quiet", "/log", backslashed(log)}), 0);

    QStringList expected = QStringList(withoutLog) << "Current/setup.log";
    expected.sort();
    QCOMPARE(logged.entries(), expected);
    const QString text = QString::fromUtf8(contentOf(log));
    for (const QString &line : {"started: /quiet /log " + backslashed(log),
                                "created " + logged.path(productFolder) + "QuorvelKeelview.exe",
                                "ran \"" + backslashed(logged.path(productFolder))
                                    + "vcredist_x86.exe\" /quiet /norestart: exit code 0",
                                QStringLiteral("installed"), QStringLiteral("exit code 0")})
        QVERIFY2(text.contains(line), qPrintable(line));
}

void TestUnattended::logSpellings_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the log's path
    QTest::addRow("/log=FILE") << QStringList {"/quiet", "/log=@"};
    // /LOG="FILE" as Windows hands it over, without the quotes.
    QTest::addRow("/LOG=\"FILE\"") << QStringList {"/LOG=@", "/quiet"};
    QTest::addRow("/l*v FILE") << QStringList {"/quiet", "/l*v", "@"};
    QTest::addRow("/L*V FILE") << QStringList {"/L*V", "@", "/passive"};
    QTest::addRow("/l* FILE") << QStringList {"/quiet", "/l*", "@"};
    QTest::addRow("/lv FILE") << QStringList {"/quiet", "/lv", "@"};
}

// The spellings administrators type from other installers write the log as
// /log FILE does.
void TestUnattended::logSpellings()
{
    QFETCH(QStringList, arguments);
    Host host;
    seed(host, Installed::Nothing);
    const QString log = host.path("Current/my setup.log");
    arguments.replaceInStrings("@", backslashed(log));

    QCOMPARE(run(arguments), 0);

    const QString text = QString::fromUtf8(contentOf(log));
    QVERIFY2(text.contains(" started: " + arguments.join(' ') + '\n'), qPrintable(text.left(200)));
    QVERIFY2(text.endsWith("exit code 0\n"), qPrintable(text.right(80)));
    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
}

void TestUnattended::unsafeLogs_data()
{
    QTest::addColumn<QStringList>("planted"); // as Host::create makes them
    QTest::addColumn<QString>("hardLink"); // a second name for Elsewhere/target
    QTest::addColumn<bool>("foreignOwner");
    QTest::addColumn<QStringList>("arguments"); // "LOG" stands for Users/Public/setup.log
    const QStringList logged {"/quiet", "/log", "LOG"};
    QTest::addRow("a link to another file")
        << QStringList {"Users/Public/setup.log -> Elsewhere/target"} << "" << false << logged;
    QTest::addRow("a dangling link")
        << QStringList {"Users/Public/setup.log -> Windows/System32/version.dll"} << "" << false
        << logged;
    QTest::addRow("a linked folder on the way")
        << QStringList {"Users/Public/logs -> Elsewhere"} << "" << false
        << QStringList {"/quiet", "/log", "LOG/../logs/target"};
    QTest::addRow("a hard link") << QStringList() << "Users/Public/setup.log" << false << logged;
    QTest::addRow("a file a user owns")
        << QStringList {"Users/Public/setup.log"} << "" << true << logged;
    QTest::addRow("a folder that does not exist")
        << QStringList() << "" << false << QStringList {"/quiet", "/log", "LOG/../Missing/a.log"};
    QTest::addRow("a switch after /log")
        << QStringList() << "" << false << QStringList {"/quiet", "/log", "/uninstall"};
    QTest::addRow("an empty log path")
        << QStringList() << "" << false << QStringList {"/uninstall", "/quiet", "/log", ""};
    QTest::addRow("nothing after /log")
        << QStringList() << "" << false << QStringList {"/passive", "/log"};
    QTest::addRow("nothing after /log=")
        << QStringList() << "" << false << QStringList {"/quiet", "/log="};
}

// A log that cannot be opened safely, where a user could choose what the
// elevated run overwrites or creates, ends the run before any change with
// Windows Installer's 1622.
void TestUnattended::unsafeLogs()
{
    QFETCH(QStringList, planted);
    QFETCH(QString, hardLink);
    QFETCH(bool, foreignOwner);
    QFETCH(QStringList, arguments);
    Host host;
    seed(host, Installed::Same);
    host.create("Elsewhere/target");
    host.create("Users/Public/");
    for (const QString &entry : planted)
        host.create(entry);
    if (!hardLink.isEmpty())
        QVERIFY(::link(QFile::encodeName(host.path("Elsewhere/target")).constData(),
                       QFile::encodeName(host.path(hardLink)).constData())
                == 0);
    if (foreignOwner)
        QVERIFY(::chown(QFile::encodeName(host.path(planted.first())).constData(), 1000, 1000)
                == 0);
    arguments.replaceInStrings("LOG", backslashed(host.path("Users/Public/setup.log")));
    const QMap<QString, QByteArray> before = host.contents();
    const QString machine = host.machineRegistryText();

    QCOMPARE(run(arguments), 1622);

    QCOMPARE(host.contents(), before);
    QCOMPARE(host.machineRegistryText(), machine);
    QVERIFY(!QFileInfo::exists(host.path("Windows/System32/version.dll")));
}

// While another setup runs, an unattended one ends with 1618 and an
// interactive one says so; neither touches anything.
void TestUnattended::anotherSetupRunning()
{
    Host host;
    seed(host, Installed::Nothing);
    const HeldClaim first;
    const QStringList before = host.entries();

    QCOMPARE(run({"/quiet"}), 1618);
    // Nor does it empty the log of the one that runs.
    host.create("Current/first.log");
    QCOMPARE(run({"/quiet", "/log", backslashed(host.path("Current/first.log"))}), 1618);
    QCOMPARE(contentOf(host.path("Current/first.log")), QByteArray("Current/first.log"));
    QString message;
    QTimer::singleShot(0, [&message] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *label = window->findChild<QLabel *>("messageLabel");
                label && window->isVisible()) {
                message = label->text();
                window->findChild<QPushButton *>("butAction")->click();
            }
        }
    });
    QCOMPARE(run({}), 0);

    QCOMPARE(message,
             QStringLiteral("Another Quor Vel Keelview setup is running. Please wait "
                            "until it has finished, then try again."));
    QStringList expected = QStringList(before) << "Current/first.log";
    expected.sort();
    QCOMPARE(host.entries(), expected);
}

// An idle window claims nothing; pressed after another setup installed the
// same version meanwhile, it shows the removal offer instead of installing,
// and lets the claim go again while that offer waits.
void TestUnattended::windowShowsWhatChangedMeanwhile()
{
    Host host;
    seed(host, Installed::Nothing);
    Window idle;
    QCOMPARE(idle.state(), int(OfferInstall));
    seed(host, Installed::Same);

    idle.action()->click();

    QCOMPARE(idle.state(), int(OfferUninstall));
    QCOMPARE(idle.message(), MainWindow().findChild<QLabel *>("messageLabel")->text());
    QCOMPARE(host.recorder.events("waited"), QStringList());
    QCOMPARE(runProgram(setupProgram(), {"/uninstall", "/quiet"}), 0);
    QVERIFY(!registryValue(recordKey, "CurrentVersion").isValid());
}

// The box waits for a click, and holds no claim meanwhile: a deployment
// beside it runs.
void TestUnattended::switchesBoxBesideAQuietRun()
{
    Host host;
    seed(host, Installed::Nothing);
    int besideBox = -1;
    QTimer::singleShot(0, [&besideBox] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            besideBox = runProgram(setupProgram(), {"/quiet"});
            box->accept();
        }
    });

    QCOMPARE(run({"/?"}), 0);

    QCOMPARE(besideBox, 0);
    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
}

void TestUnattended::staleLocksDoNotStopTheSetup_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addRow("empty file") << "";
    QTest::addRow("another host's lock") << "4242\nQuorvelKeelviewSetup\nelsewhere\n";
    QTest::addRow("a folder") << "/";
    QTest::addRow("a link") << "-> Elsewhere/target";
}

// Only a live setup holds the lock: whatever stands in its place does not.
void TestUnattended::staleLocksDoNotStopTheSetup()
{
    QFETCH(QString, lock);
    Host host;
    seed(host, Installed::Nothing);
    const QString lockFile =
        QDir(host.fixture.root()).relativeFilePath(EmulatedHost::setupLockFile());
    host.create("Elsewhere/target");
    if (lock.startsWith("->"))
        host.create(lockFile + " " + lock);
    else if (lock == "/")
        host.create(lockFile + "/inside");
    else
        host.fixture.writeFile(lockFile, lock.toUtf8());

    QCOMPARE(run({"/quiet"}), 0);

    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
    QCOMPARE(contentOf(host.path("Elsewhere/target")), QByteArray("Elsewhere/target"));
}

// A deployment tool's run as the system account puts the link where every
// user sees it; the removal, by anyone, takes it from there.
void TestUnattended::systemAccountLinksForEveryUser()
{
    Host host;
    seed(host, Installed::Nothing);
    qputenv("QUORVEL_HOST_ACCOUNT", "SYSTEM");
    QCOMPARE(run({"/quiet"}), 0);
    qunsetenv("QUORVEL_HOST_ACCOUNT");
    QVERIFY(QFileInfo(host.path(linkForEveryUser)).isSymLink());
    QVERIFY(!QFileInfo(host.path(currentLink)).isSymLink());

    QCOMPARE(run({"/uninstall", "/quiet"}), 0);
    QVERIFY(!QFileInfo(host.path(linkForEveryUser)).isSymLink());
}

void TestUnattended::userRecordDecidesOnlyWithItsFolder_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<Installed>("machine"); // what the machine's own record says
    QTest::addColumn<int>("exitCode");
    const QString setupCopy = productFolder + "QuorvelKeelviewSetup.exe";
    const QString downloads = QStringLiteral("Users/me/Downloads/");
    for (const char *company : {"ZQ", "Quorvel"}) {
        QTest::addRow("%s, no folder", company)
            << company << productFolder << QStringList() << Installed::Nothing << 0;
        QTest::addRow("%s, folder without the setup copy", company)
            << company << productFolder << QStringList {productFolder + "QuorvelKeelview.exe"}
            << Installed::Nothing << 0;
        QTest::addRow("%s, a setup copy outside the product folder", company)
            << company << downloads << QStringList {downloads + "QuorvelKeelviewSetup.exe"}
            << Installed::Nothing << 0;
        QTest::addRow("%s, the product's folder", company)
            << company << productFolder << QStringList {setupCopy} << Installed::Nothing << 1638;
        QTest::addRow("%s, the product's folder, the same version on the machine", company)
            << company << productFolder << QStringList {setupCopy} << Installed::Same << 0;
        QTest::addRow("%s, the product's folder, an older version on the machine", company)
            << company << productFolder << QStringList {setupCopy} << Installed::Older << 0;
    }
}

// A record below HKEY_CURRENT_USER, which the user's own programs can write,
// decides a run for the machine only where an installation backs it, and
// never over the machine's own record.
void TestUnattended::userRecordDecidesOnlyWithItsFolder()
{
    QFETCH(QString, company);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(Installed, machine);
    QFETCH(int, exitCode);
    Host host;
    seed(host, machine);
    seedRegistry(
        RegistryKey::UserScope, company,
        {{"CurrentVersion", "9.0.0.0"}, {"isInstalled", 3}, {"InstallPath", host.path(folder)}});
    for (const QString &file : files)
        host.create(file);
    {
        // Where the machine records nothing, the window still takes the
        // user's record at its word, and refuses.
        MainWindow window;
        const bool userRecordRead = machine == Installed::Nothing;
        QCOMPARE(window.installedVersion,
                 userRecordRead ? QStringLiteral("9.0.0.0") : versionOf(machine));
        QCOMPARE(window.setupState.load() == int(Blocked), userRecordRead);
    }

    QCOMPARE(run({"/quiet"}), exitCode);

    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(),
             exitCode == 0 ? payloadVersion : QString());
}

void TestUnattended::languageSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("recorded"); // empty: nothing changed
    QTest::addRow("a culture") << QStringList {"/quiet", "/lang=de-DE"} << 0 << "de-DE";
    QTest::addRow("a locale") << QStringList {"/lang=zh_TW", "/passive"} << 0 << "zh-CHT";
    QTest::addRow("unknown") << QStringList {"/quiet", "/lang=xx-YY"} << 1639 << "";
    QTest::addRow("empty") << QStringList {"/quiet", "/lang="} << 1639 << "";
    QTest::addRow("unknown, for a removal")
        << QStringList {"/quiet", "/uninstall", "/lang=klingon"} << 1639 << "";
    QTest::addRow("a culture in another case")
        << QStringList {"/quiet", "/lang=ZH-cht"} << 0 << "zh-CHT";
    QTest::addRow("a code with letters behind it")
        << QStringList {"/quiet", "/lang=de-" + QString(4997, 'x')} << 1639 << "";
    QTest::addRow("a code with a path behind it")
        << QStringList {"/quiet", "/lang=de-DE\\..\\x"} << 1639 << "";
}

// The run speaks, and records, the administrator's language, whatever the
// account's locale; a language the setup lacks is a mistake in the command.
void TestUnattended::languageSwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, recorded);
    Host host;
    seed(host, arguments.contains("/uninstall") ? Installed::Same : Installed::Nothing);
    const QMap<QString, QByteArray> before = host.contents();
    const QString registryBefore = host.machineRegistryText();

    QCOMPARE(run(arguments), exitCode);

    if (recorded.isEmpty()) {
        QCOMPARE(host.contents(), before);
        QCOMPARE(host.machineRegistryText(), registryBefore);
        return;
    }
    QCOMPARE(registryValue(recordKey, "CurrentCulture").toString(), recorded);
}

void TestUnattended::desktopLinkLeftOut_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Installed>("installed");
    QTest::addColumn<bool>("leftOutBefore"); // else the earlier installation made its link
    QTest::addColumn<bool>("link");
    const QStringList quiet {"/quiet"};
    const QStringList without {"/quiet", "/nodesktopshortcut"};
    QTest::addRow("first installation") << without << Installed::Nothing << false << false;
    QTest::addRow("Inno's spelling") << QStringList {"/MERGETASKS=!desktopicon", "/quiet"}
                                     << Installed::Nothing << false << false;
    QTest::addRow("among other tasks") << QStringList {"/quiet", "/mergetasks=other, !DesktopIcon"}
                                       << Installed::Nothing << false << false;
    QTest::addRow("over an installation with a link")
        << without << Installed::Older << false << false;
    QTest::addRow("upgrade without the switch") << quiet << Installed::Older << true << false;
    QTest::addRow("asked for again")
        << QStringList {"/quiet", "/mergetasks=desktopicon"} << Installed::Older << true << true;
    QTest::addRow("an upgrade as before") << quiet << Installed::Older << false << true;
    QTest::addRow("same version, asked for again")
        << QStringList {"/quiet", "/mergetasks=desktopicon"} << Installed::Same << true << true;
    QTest::addRow("same version, left out")
        << QStringList {"/quiet", "/mergetasks=!desktopicon"} << Installed::Same << false << false;
    QTest::addRow("same version, /nodesktopshortcut")
        << without << Installed::Same << false << false;
    QTest::addRow("same version, left out again") << without << Installed::Same << true << false;
    QTest::addRow("same version, no choice, without a link")
        << quiet << Installed::Same << true << false;
    QTest::addRow("same version, no choice, with a link")
        << quiet << Installed::Same << false << true;
}

// No link on any desktop, none left from before, and the record remembers
// that for the next upgrade; over the same version too, where nothing else
// is done.
void TestUnattended::desktopLinkLeftOut()
{
    QFETCH(QStringList, arguments);
    QFETCH(Installed, installed);
    QFETCH(bool, leftOutBefore);
    QFETCH(bool, link);
    Host host;
    if (installed == Installed::Same)
        installCompletely(host);
    else
        seed(host, installed);
    if (leftOutBefore) {
        seedRegistry(RegistryKey::MachineScope, "Quor Vel", {{"NoDesktopShortcut", 1}});
        QFile::remove(host.path(currentLink));
    } else if (installed != Installed::Nothing && installed != Installed::Same) {
        host.create(currentLink + " -> " + productFolder + "QuorvelKeelview.exe");
    }

    QCOMPARE(run(arguments), 0);

    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
    QCOMPARE(QFileInfo(host.path(currentLink)).isSymLink(), link);
    QVERIFY(!QFileInfo(host.path(linkForEveryUser)).isSymLink());
    QCOMPARE(registryValue(recordKey, "NoDesktopShortcut"), link ? QVariant() : QVariant(1));
    if (installed == Installed::Same)
        QCOMPARE(host.recorder.events("waited"), QStringList());
    QVERIFY(!QFileInfo::exists(Journal::filePath()));
}

// A link change that fails leaves the link and the record as they were.
void TestUnattended::desktopLinkChangeOnAFullDisk()
{
    Host host;
    installCompletely(host);
    const QMap<QString, QByteArray> before = host.contents();
    const QString machine = host.machineRegistryText();
    std::optional<FullDisk> full;
    full.emplace();

    const int exitCode = run({"/quiet", "/nodesktopshortcut"});

    full.reset();
    QCOMPARE(exitCode, 1603);
    QCOMPARE(host.contents(), before);
    QCOMPARE(host.machineRegistryText(), machine);
}

void TestUnattended::startMenuEntryLeftOut_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Installed>("installed");
    QTest::addColumn<bool>("leftOutBefore"); // else the earlier installation made its entry
    QTest::addColumn<bool>("entry");
    const QStringList quiet {"/quiet"};
    const QStringList without {"/quiet", "/nostartmenushortcut"};
    QTest::addRow("first installation") << quiet << Installed::Nothing << false << true;
    QTest::addRow("left out") << without << Installed::Nothing << false << false;
    QTest::addRow("Inno's spelling")
        << QStringList {"/NOICONS", "/quiet"} << Installed::Nothing << false << false;
    QTest::addRow("the desktop's switch")
        << QStringList {"/quiet", "/nodesktopshortcut"} << Installed::Nothing << false << true;
    QTest::addRow("over an installation with an entry")
        << without << Installed::Older << false << false;
    QTest::addRow("upgrade without the switch") << quiet << Installed::Older << true << false;
    QTest::addRow("an upgrade as before") << quiet << Installed::Older << false << true;
    QTest::addRow("left out over the same version") << without << Installed::Same << false << false;
    QTest::addRow("the desktop's switch over the same version")
        << QStringList {"/quiet", "/nodesktopshortcut"} << Installed::Same << false << true;
}

// The entry leads to the installed program, or there is none, none left from
// before, and the record remembers that for the next upgrade.
void TestUnattended::startMenuEntryLeftOut()
{
    QFETCH(QStringList, arguments);
    QFETCH(Installed, installed);
    QFETCH(bool, leftOutBefore);
    QFETCH(bool, entry);
    Host host;
    seed(host, installed);
    if (leftOutBefore)
        seedRegistry(RegistryKey::MachineScope, "Quor Vel", {{"NoStartMenuShortcut", 1}});
    else if (installed != Installed::Nothing)
        host.create(startMenuEntry + " -> " + productFolder + "QuorvelKeelview.exe");

    QCOMPARE(run(arguments), 0);

    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
    const QFileInfo made(host.path(startMenuEntry));
    QCOMPARE(made.isSymLink(), entry);
    if (entry)
        QCOMPARE(made.symLinkTarget(), host.path(productFolder + "QuorvelKeelview.exe"));
    QCOMPARE(registryValue(recordKey, "NoStartMenuShortcut"), entry ? QVariant() : QVariant(1));
}

void TestUnattended::repairOfTheSameVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("repaired");
    const QStringList repair {"/repair", "/quiet"};
    QTest::addRow("/repair, nothing wrong") << repair << Damage::None << true;
    QTest::addRow("/repair, a deleted file") << repair << Damage::DeletedProgram << true;
    QTest::addRow("/repair, a changed file") << repair << Damage::ChangedFile << true;
    QTest::addRow("/repair, a missing entry") << repair << Damage::MissingEntry << true;
    QTest::addRow("/repair, a deleted Start-menu entry")
        << repair << Damage::DeletedStartMenuEntry << true;
    QTest::addRow("/repair /passive, a deleted file")
        << QStringList {"/passive", "/REPAIR"} << Damage::DeletedProgram << true;
    const QStringList quiet {"/quiet"};
    QTest::addRow("/quiet, a deleted file") << quiet << Damage::DeletedProgram << true;
    QTest::addRow("/quiet, a deleted setup copy") << quiet << Damage::DeletedSetupCopy << true;
    QTest::addRow("/quiet, a missing entry") << quiet << Damage::MissingEntry << true;
    QTest::addRow("/quiet, a changed file") << quiet << Damage::ChangedFile << false;
}

// The recorded version installed again over itself heals what a user or a
// cleaner deleted: the machine ends as a fresh installation left it. A plain
// run repairs what is missing, not what was changed.
void TestUnattended::repairOfTheSameVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(Damage, damage);
    QFETCH(bool, repaired);
    Host host;
    installCompletely(host);
    const QMap<QString, QByteArray> installed = host.contents();
    const QStringList registry = keysWithValues(host.machineRegistryText());
    ::damage(host, damage);
    const QMap<QString, QByteArray> damaged = host.contents();

    QCOMPARE(run(arguments), 0);

    QCOMPARE(host.contents(), repaired ? installed : damaged);
    if (damage != Damage::MissingEntry || repaired)
        QCOMPARE(keysWithValues(host.machineRegistryText()), registry);
    const QStringList serviceCommands = host.recorder.events("waited").filter("msiexec");
    QCOMPARE(serviceCommands.filter("/i").size(), repaired ? 1 : 0);
}

void TestUnattended::switchesShown_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("inMessage"); // else in the log
    QTest::addRow("/?") << QStringList {"/?"} << true;
    QTest::addRow("/help with others") << QStringList {"/HELP", "/lang=xx"} << true;
    QTest::addRow("/quiet /?") << QStringList {"/quiet", "/?"} << false;
    QTest::addRow("/passive /help /uninstall")
        << QStringList {"/passive", "/help", "/uninstall"} << false;
}

// Every switch of the table, in a message titled with the product's name or
// in the log, which ends with the exit code; nothing installed or removed,
// whatever else the command asks.
void TestUnattended::switchesShown()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, inMessage);
    Host host;
    seed(host, Installed::Same);
    const QMap<QString, QByteArray> before = host.contents();
    const QString log = host.path("setup.log");
    QString message;
    QString title;
    QTimer::singleShot(0, [&message, &title] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->text();
            title = box->windowTitle();
            box->accept();
        }
    });

    QCOMPARE(run(arguments + QStringList {"/log", log}), 0);

    const QString shown = inMessage ? message : QString::fromUtf8(contentOf(log));
    for (const SwitchTable::Row &row : SwitchTable::rows()) {
        for (const QString &spelling : SwitchTable::spellings(row))
            QVERIFY2(shown.contains(spelling), qPrintable(spelling));
    }
    QCOMPARE(message.isEmpty(), !inMessage);
    if (inMessage)
        QCOMPARE(title, QStringLiteral("Quor Vel Keelview Setup"));
    else
        QVERIFY2(shown.endsWith("exit code 0\n"), qPrintable(shown.right(80)));
    QFile::remove(log);
    QCOMPARE(host.contents(), before);
}

// Installations by two users put links on their own desktops; the system
// account's removal takes them, and only them, from every profile.
void TestUnattended::systemAccountRemovesEveryUsersLinks()
{
    Host host;
    seed(host, Installed::Same);
    const QStringList planted {
        "Users/anna/Desktop/Quor Vel Keelview.lnk -> Elsewhere/a",
        "Users/ben/Desktop/ZQ Keelview.lnk -> Elsewhere/b", "Users/ben/Desktop/notes.txt",
        "Users/carl/Desktop -> Elsewhere/carl", "Elsewhere/carl/Quor Vel Keelview.lnk"};
    for (const QString &entry : planted)
        host.create(entry);
    qputenv("QUORVEL_HOST_ACCOUNT", "SYSTEM");
    const int exitCode = run({"/uninstall", "/quiet"});
    qunsetenv("QUORVEL_HOST_ACCOUNT");

    QCOMPARE(exitCode, 0);
    QCOMPARE(host.entries(),
             QStringList({"Elsewhere/", "Elsewhere/carl/", "Elsewhere/carl/Quor Vel Keelview.lnk",
                          "Users/anna/", "Users/anna/Desktop/", "Users/ben/", "Users/ben/Desktop/",
                          "Users/ben/Desktop/notes.txt", "Users/carl/", "Users/carl/Desktop"}));
}

void TestUnattended::interactiveRunIgnoresTheSwitches_data()
{
    QTest::addColumn<Installed>("installed");
    QTest::addColumn<QStringList>("arguments");
    QTest::addRow("unknown words")
        << Installed::Same << QStringList {"/uninstall", "/repair", "/log", "x.log", "/s", "-q"};
    // The refusal's "-S" is a whole argument, not a part of a path.
    QTest::addRow("-S inside a log path")
        << Installed::Newer << QStringList {"/log", "C:\\logs\\my-setup.log"};
}

// Unknown words, and the unattended switches without a mode, leave the
// window as it would be without them.
void TestUnattended::interactiveRunIgnoresTheSwitches()
{
    QFETCH(Installed, installed);
    QFETCH(QStringList, arguments);
    Host host;
    seed(host, installed);
    MainWindow plain;
    MainWindow withArguments {SetupSwitches(arguments)};
    QVERIFY(!withArguments.endsAtOnce());
    QCOMPARE(withArguments.setupState.load(), plain.setupState.load());
    QCOMPARE(findWidget<QLabel>(&withArguments, "messageLabel")->text(),
             findWidget<QLabel>(&plain, "messageLabel")->text());
}

void TestUnattended::otherInstallersSpellings_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<SetupSwitches::Mode>("mode");
    for (const char *quiet : {"/quiet", "/QUIET", "/S", "/q", "/Q", "/qn", "/QN", "/silent",
                              "/SILENT", "/verysilent", "/VERYSILENT", "--quiet", "-quiet"})
        QTest::addRow("%s", quiet) << quiet << SetupSwitches::Mode::Quiet;
    for (const char *passive : {"/passive", "/Passive", "/qb", "/QB", "/qr", "/QR"})
        QTest::addRow("%s", passive) << passive << SetupSwitches::Mode::Passive;
    for (const char *none : {"/s", "/qx", "/quietly", "quiet", "/q/n", "x/quiet"})
        QTest::addRow("%s", none) << none << SetupSwitches::Mode::Interactive;
}

// Each switch is a whole argument: "/q" is quiet, "/quietly" nothing.
void TestUnattended::otherInstallersSpellings()
{
    QFETCH(QString, argument);
    QFETCH(SetupSwitches::Mode, mode);
    QCOMPARE(SetupSwitches({argument, "/NORESTART"}).mode(), mode);
}

// Run as the system account, in a session nobody sees, the setup shows no
// window that would wait for ever: it acts as /quiet.
void TestUnattended::nobodySeesTheWindow()
{
    Host host;
    seed(host, Installed::Nothing);
    const ShownWidgets shown;
    qputenv("QUORVEL_HOST_ACCOUNT", "SYSTEM");
    const int exitCode = run({});
    qunsetenv("QUORVEL_HOST_ACCOUNT");

    QCOMPARE(exitCode, 0);
    QCOMPARE(shown.windows, QStringList());
    QCOMPARE(registryValue(recordKey, "CurrentVersion").toString(), payloadVersion);
}

QTEST_MAIN(TestUnattended)
#include "tst_unattended.moc"
