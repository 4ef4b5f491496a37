#include "core/journal.h"
#include "core/shortcuts.h"
#include "platform/platform.h"
#include "platform/posix/emulatedhost.h"
#include "testsupport/hostfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sched.h>
#include <signal.h>

// The emulated Windows host: command lines, processes, files and links.
class TestEmulatedHost : public QObject
{
    Q_OBJECT

private slots:
    void splitCommandLine_data();
    void splitCommandLine();
    void hostPathsBecomeNative();
    void systemToolsComeFromTheSystemFolder();
    void hiddenCommand_data();
    void hiddenCommand();
    void hiddenCommandLeavesALongChildRunning();
    void hiddenCommandPassesArgumentsUnchanged();
    void executeCommand_data();
    void executeCommand();
    void wholeExitCode_data();
    void wholeExitCode();
    void installerStandIn_data();
    void installerStandIn();
    void deleteFile_data();
    void deleteFile();
    void moveEntry_data();
    void moveEntry();
    void shortcutPointsAtTheInstalledProgram();
    void removeShortcutsTakesOnlyItsOwnNames();
    void restartKeepsToTheListedPaths_data();
    void restartKeepsToTheListedPaths();
    void usableProcessorsFollowTheAffinity();
};

void TestEmulatedHost::splitCommandLine_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("arguments");
    QTest::addRow("plain") << "taskkill /im QuorvelKeelview.exe /f"
                           << QStringList {"taskkill", "/im", "QuorvelKeelview.exe", "/f"};
    QTest::addRow("quoted program with spaces")
        << "\"C:\\Program Files (x86)\\Quor Vel\\Keelview\\vcredist_x86.exe\" /quiet /norestart"
        << QStringList {"C:\\Program Files (x86)\\Quor Vel\\Keelview\\vcredist_x86.exe", "/quiet",
                        "/norestart"};
    QTest::addRow("quoted argument") << "SC.EXE STOP \"ZQ Keelview Service\""
                                     << QStringList {"SC.EXE", "STOP", "ZQ Keelview Service"};
    // Two backslashes before a quote become one and the quote still opens a quoted part, so a\\"b
    // c" gives a\b c. One backslash makes the quote literal, and a backslash before another
    // character stays as it is.
    QTest::addRow("backslashes before a quote")
        << "p a\\\\\"b c\" d\\\"e f\\g" << QStringList {"p", "a\\b c", "d\"e", "f\\g"};
    QTest::addRow("doubled quote inside quotes") << "p \"a\"\"b\"" << QStringList {"p", "a\"b"};
    QTest::addRow("extra blanks") << "p   a\t b " << QStringList {"p", "a", "b"};
}

void TestEmulatedHost::splitCommandLine()
{
    QFETCH(QString, commandLine);
    QFETCH(QStringList, arguments);
    QCOMPARE(EmulatedHost::splitCommandLine(commandLine), arguments);
}

void TestEmulatedHost::hostPathsBecomeNative()
{
    HostFixture host;
    QString windowsPath = host.installFolder() + QStringLiteral("QuorvelKeelview.exe");
    // Swapping the slashes gives the Windows spelling of a path that exists in native form, so
    // toNativePath has to undo exactly this change.
    windowsPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QCOMPARE(EmulatedHost::toNativePath(windowsPath),
             host.installFolder() + QStringLiteral("QuorvelKeelview.exe"));
    // A switch begins with a slash just as a native absolute path does, and it must come through
    // untouched or the tool would lose its option.
    QCOMPARE(EmulatedHost::toNativePath(QStringLiteral("/quiet")), QStringLiteral("/quiet"));
}

// An elevated setup must not run a planted program of the same name.
void TestEmulatedHost::systemToolsComeFromTheSystemFolder()
{
    HostFixture host;
    for (const QString &tool : {"msiexec", "SC.EXE", "taskkill"}) {
        const QStringList resolved = EmulatedHost::resolveCommandLine(tool + QStringLiteral(" /x"));
        // Just the folder is compared, up to its closing slash, so the check does not depend on
        // how the tool's file name is spelled.
        QVERIFY(resolved.first().startsWith(host.root() + QStringLiteral("/Windows/System32/")));
    }
}

void TestEmulatedHost::hiddenCommand_data()
{
    QTest::addColumn<QString>("commandLine");
    // 0 means that the program was started, whatever its own exit code; -1 means that nothing was
    // started.
    QTest::addColumn<int>("result");
    QTest::addRow("ends at once") << "true" << 0;
    QTest::addRow("fails but started") << "false" << 0;
    QTest::addRow("missing program") << "/no/such/program.exe /quiet" << -1;
    // A child that writes to a pipe nobody reads blocks once the pipe is full, by default at
    // 65,536 bytes on Linux; 200,000 bytes go well past that.
    QTest::addRow("writes more than a pipe holds") << "head -c 200000 /dev/zero" << 0;
    QTest::addRow("empty") << "" << -1;
}

void TestEmulatedHost::hiddenCommand()
{
    QFETCH(QString, commandLine);
    QFETCH(int, result);
    QCOMPARE(Platform::runHiddenCommand(commandLine.toUtf8()), result);
}

// The runner stops waiting after three seconds; the child goes on.
void TestEmulatedHost::hiddenCommandLeavesALongChildRunning()
{
    HostFixture host;
    const QString pidFile = host.root() + QStringLiteral("/pid");
    // exec puts sleep in the shell's place under the same process id, so the id that echo wrote is
    // that of the sleep. Ten seconds outlast the runner's wait.
    const QString script = QStringLiteral("sh -c \"echo $$ > '%1'; exec sleep 10\"").arg(pidFile);
    QCOMPARE(Platform::runHiddenCommand(script.toUtf8()), 0);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const pid_t child = pid_t(file.readAll().trimmed().toInt());
    // toInt gives 0 for text that is not a number, and kill with 0 would signal the test's whole
    // process group.
    QVERIFY(child > 0);
    // Signal 0 delivers nothing and just reports whether the process exists. The SIGTERM after it
    // keeps the sleep from outliving the test.
    QCOMPARE(::kill(child, 0), 0);
    ::kill(child, SIGTERM);
}

void TestEmulatedHost::hiddenCommandPassesArgumentsUnchanged()
{
    HostFixture host;
    const QString output = host.root() + QStringLiteral("/arguments");
    // The second sh becomes $0, so "$@" starts at the German text. printf writes a bar after each
    // argument, which shows where one ends: a split at the blanks would give more bars. arg()
    // fills %1 and leaves %s alone.
    const QString commandLine =
        QStringLiteral(
            "sh -c \"printf '%s|' \\\"$@\\\" > '%1'\" sh \"Grüße mit Leerzeichen\" /quiet")
            .arg(output);
    QCOMPARE(Platform::runHiddenCommand(commandLine.toUtf8()), 0);
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("Grüße mit Leerzeichen|/quiet|"));
}

void TestEmulatedHost::executeCommand_data()
{
    QTest::addColumn<QString>("tool"); // the system tool's script
    // The tool's exit code, or -1 when the time limit ended it, or -2 when there was no tool to
    // start.
    QTest::addColumn<int>("result");
    QTest::addRow("ends with its code") << "exit 7" << 7;
    // With exec the sleep is the started process itself, so ending that process leaves no sleep
    // behind.
    QTest::addRow("never ends") << "exec sleep 600" << -1;
    QTest::addRow("missing") << QString() << -2;
}

// The wait has a bound; a tool that hangs is ended there and the caller goes on.
void TestEmulatedHost::executeCommand()
{
    QFETCH(QString, tool);
    QFETCH(int, result);
    HostFixture host;
    const QString taskkill = QStringLiteral("Windows/System32/taskkill");
    // The null string of the "missing" row leaves the system folder without a taskkill; the other
    // rows get a script there.
    if (!tool.isNull()) {
        host.writeFile(taskkill, "#!/bin/sh\n" + tool.toUtf8() + '\n');
        QVERIFY(QFile::setPermissions(host.root() + '/' + taskkill,
                                      QFile::ReadOwner | QFile::ExeOwner));
    }
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Platform::executeCommand(QStringLiteral("taskkill /im x.exe /f"), 500), result);
    // The limit passed above is 500 ms. Ten seconds leave room for a slow machine and still expose
    // a wait for the 600-second sleep.
    QVERIFY(timer.elapsed() < 10000);
}

enum class Runner { Hidden, Executed };
Q_DECLARE_METATYPE(Runner)

void TestEmulatedHost::wholeExitCode_data()
{
    QTest::addColumn<Runner>("runner");
    QTest::addColumn<QString>("tool"); // the system tool's script
    QTest::addColumn<int>("result");
    const QString leaves = QStringLiteral("echo %1 >\"$QUORVEL_EXIT_CODE_FILE\"; exit %2");
    for (const Runner runner : {Runner::Hidden, Runner::Executed}) {
        const char *name = runner == Runner::Hidden ? "hidden" : "executed";
        QTest::addRow("%s: a restart, 3010 whole", name)
            << runner << leaves.arg(3010).arg(194) << 3010;
        QTest::addRow("%s: a missing package, 1619 whole", name)
            << runner << leaves.arg(1619).arg(83) << 1619;
        QTest::addRow("%s: nothing left, the low byte", name) << runner << "exit 194" << 194;
        // A code whose low byte is not the one that ended the child is not its own.
        QTest::addRow("%s: a code the exit belies", name) << runner << leaves.arg(3010).arg(1) << 1;
    }
}

// Linux hands a parent only the low byte of a child's exit code; the setup
// gets the whole of it from a program of the host, as on Windows.
void TestEmulatedHost::wholeExitCode()
{
    QFETCH(Runner, runner);
    QFETCH(QString, tool);
    QFETCH(int, result);
    HostFixture host;
    const QString msiexec = QStringLiteral("Windows/System32/msiexec");
    host.writeFile(msiexec, "#!/bin/sh\n" + tool.toUtf8() + '\n');
    QVERIFY(QFile::setPermissions(host.root() + '/' + msiexec, QFile::ReadOwner | QFile::ExeOwner));
    const QString commandLine = QStringLiteral("msiexec /i \"package.msi\" /quiet");
    QCOMPARE(runner == Runner::Hidden ? Platform::runHiddenCommandToEnd(commandLine.toUtf8(), 10000)
                                      : Platform::executeCommand(commandLine, 10000),
             result);
}

void TestEmulatedHost::installerStandIn_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("packageThere");
    QTest::addColumn<int>("result");
    QTest::addRow("install") << "/i" << true << 0;
    QTest::addRow("install, no package") << "/i" << false << 1619;
    QTest::addRow("remove") << "/x" << true << 0;
    QTest::addRow("remove, no package") << "/x" << false << 1619;
}

// The sandbox's Windows Installer answers as Windows Installer does.
void TestEmulatedHost::installerStandIn()
{
    QFETCH(QString, action);
    QFETCH(bool, packageThere);
    QFETCH(int, result);
    HostFixture host;
    const QString systemFolder = host.root() + QStringLiteral("/Windows/System32/");
    QVERIFY(QDir().mkpath(systemFolder));
    QVERIFY(QFile::copy(qEnvironmentVariable("KEELVIEW_SANDBOX_TOOLS") + "/msiexec",
                        systemFolder + "msiexec"));
    const QString package = QStringLiteral("Program Files (x86)/Quor Vel/Keelview/service.msi");
    if (packageThere)
        host.writeFile(package, "package");
    const QString windowsPath =
        QString(host.root() + '/' + package).replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QString commandLine = QStringLiteral("msiexec %1 \"%2\" /quiet").arg(action, windowsPath);
    QCOMPARE(Platform::runHiddenCommandToEnd(commandLine.toUtf8(), 10000), result);
}

void TestEmulatedHost::deleteFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("deleted");
    QTest::addRow("writable file") << "file" << true;
    QTest::addRow("read-only file") << "read-only" << false;
    QTest::addRow("missing file") << "missing" << false;
    QTest::addRow("folder") << "folder" << false;
    QTest::addRow("link to a file") << "link" << true;
    QTest::addRow("held by this running program") << "running" << false;
    QTest::addRow("held open by this running program") << "open" << false;
    QTest::addRow("held by a program that has ended") << "ended" << true;
}

void TestEmulatedHost::deleteFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, deleted);
    HostFixture host;
    const QString target = host.root() + QStringLiteral("/target");
    const QString path = host.root() + QStringLiteral("/victim");
    host.writeFile(QStringLiteral("target"), "kept");
    if (kind != QLatin1String("missing") && kind != QLatin1String("folder")
        && kind != QLatin1String("link"))
        host.writeFile(QStringLiteral("victim"), "x");
    if (kind == QLatin1String("running"))
        QVERIFY(EmulatedHost::markInUse(path, QCoreApplication::applicationPid()));
    if (kind == QLatin1String("open"))
        QVERIFY(EmulatedHost::holdOpen(path, QCoreApplication::applicationPid()));
    if (kind == QLatin1String("ended")) {
        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList());
        QVERIFY(ended.waitForStarted());
        const qint64 processId = ended.processId();
        QVERIFY(ended.waitForFinished());
        QVERIFY(EmulatedHost::markInUse(path, processId));
    }
    if (kind == QLatin1String("read-only"))
        QFile::setPermissions(path, QFileDevice::ReadOwner);
    if (kind == QLatin1String("folder"))
        QDir(host.root()).mkdir(QStringLiteral("victim"));
    if (kind == QLatin1String("link"))
        QFile::link(target, path);
    QCOMPARE(Platform::deleteFile(path), deleted);
    QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(),
             kind != QLatin1String("missing") && !deleted);
    QVERIFY(QFile::exists(target));
}

enum class Hold { Nothing, Image, Open, OpenByEndedProgram };
Q_DECLARE_METATYPE(Hold)

void TestEmulatedHost::moveEntry_data()
{
    QTest::addColumn<Hold>("hold");
    QTest::addColumn<bool>("folder"); // the folder that holds the file is moved, not the file
    QTest::addColumn<bool>("moved");
    QTest::addRow("a file") << Hold::Nothing << false << true;
    QTest::addRow("a running program's file") << Hold::Image << false << true;
    QTest::addRow("a file held open") << Hold::Open << false << false;
    QTest::addRow("a file held open by a program that has ended")
        << Hold::OpenByEndedProgram << false << true;
    QTest::addRow("the folder of a running program's file") << Hold::Image << true << false;
    QTest::addRow("the folder of a file held open") << Hold::Open << true << false;
}

// As on Windows: a running program's file can be renamed, not deleted; a file
// held open can be neither (error 32), and neither's folder can move.
void TestEmulatedHost::moveEntry()
{
    QFETCH(Hold, hold);
    QFETCH(bool, folder);
    QFETCH(bool, moved);
    HostFixture host;
    host.writeFile(QStringLiteral("folder/file"), "x");
    const QString file = host.root() + QStringLiteral("/folder/file");
    qint64 processId = QCoreApplication::applicationPid();
    if (hold == Hold::OpenByEndedProgram) {
        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList());
        QVERIFY(ended.waitForStarted());
        processId = ended.processId();
        QVERIFY(ended.waitForFinished());
    }
    if (hold == Hold::Image)
        QVERIFY(EmulatedHost::markInUse(file, processId));
    else if (hold != Hold::Nothing)
        QVERIFY(EmulatedHost::holdOpen(file, processId));
    const QString from = folder ? QFileInfo(file).path() : file;
    const QString to = from + QStringLiteral(".moved");

    QCOMPARE(Platform::moveEntry(from, to), moved);

    QCOMPARE(QFileInfo::exists(to), moved);
    QCOMPARE(QFileInfo::exists(from), !moved);
}

void TestEmulatedHost::shortcutPointsAtTheInstalledProgram()
{
    HostFixture host;
    // installFolder() ends in a slash, which create is not given here.
    const QString installDir = host.installFolder().chopped(1);
    Journal journal;
    QVERIFY(Shortcuts::create(installDir, &journal));
    QVERIFY(Shortcuts::create(installDir, &journal)); // an existing link is replaced
    const QFileInfo link(host.desktop() + QStringLiteral("/Quor Vel Keelview.lnk"));
    QVERIFY(link.isSymLink());
    QCOMPARE(link.symLinkTarget(), host.installFolder() + QStringLiteral("QuorvelKeelview.exe"));
    QVERIFY(journal.rollBack());
    // A new QFileInfo is needed because link may still hold details cached before the rollback.
    QVERIFY(!QFileInfo(link.filePath()).isSymLink());
}

void TestEmulatedHost::removeShortcutsTakesOnlyItsOwnNames()
{
    HostFixture host;
    for (const char *name : {"Quor Vel Keelview.lnk", "My Keelview.lnk"})
        host.writeFile(QStringLiteral("Desktop/") + name, "link");
    QVERIFY(QFile::link(host.installFolder() + "QuorvelKeelview.exe",
                        host.desktop() + "/ZQ Keelview.lnk"));
    Journal journal;
    Shortcuts::removeShortcuts(&journal);
    Shortcuts::removeShortcuts(&journal); // nothing left to remove: silent
    // QDir::System makes entryList include links whose target is missing, so a broken link left
    // behind would show here.
    QCOMPARE(QDir(host.desktop()).entryList(QDir::Files | QDir::System),
             QStringList {"My Keelview.lnk"});
    // A failed run writes back the links it removed, as they were.
    QVERIFY(journal.rollBack());
    QCOMPARE(QFileInfo(host.desktop() + "/ZQ Keelview.lnk").symLinkTarget(),
             host.installFolder() + "QuorvelKeelview.exe");
}

// What is done to mislead the restart; each row applies one of these at most, so a failure points
// to its cause.
enum class Trick { None, NewlineInAName, LinkForTheList, LinkForAListedFolder, OutsideTheHost };
Q_DECLARE_METATYPE(Trick)

void TestEmulatedHost::restartKeepsToTheListedPaths_data()
{
    QTest::addColumn<Trick>("trick");
    QTest::addRow("plain entries") << Trick::None;
    QTest::addRow("a newline in a folder name") << Trick::NewlineInAName;
    QTest::addRow("a link in place of the list") << Trick::LinkForTheList;
    QTest::addRow("a link in place of a listed folder") << Trick::LinkForAListedFolder;
    QTest::addRow("a path outside the host") << Trick::OutsideTheHost;
}

// Whatever names the product's folders have and whatever replaced them
// before the restart, the restart deletes the listed entries below the host
// root and nothing else.
void TestEmulatedHost::restartKeepsToTheListedPaths()
{
    QFETCH(Trick, trick);
    HostFixture host;
    QTemporaryDir outside;
    const QString product = host.installFolder();
    const QString elsewhere = host.root() + "/Elsewhere/";
    // mbr.bin is in both folders on purpose: once Img is a link to Elsewhere, the listed path
    // Img/mbr.bin leads to the copy that must survive.
    for (const QString &file : {product + "Img/mbr.bin", elsewhere + "mbr.bin",
                                elsewhere + "victim.txt", elsewhere + "list.txt"})
        host.writeFile(QDir(host.root()).relativeFilePath(file), "kept");
    const QString outsideFile = outside.filePath("victim.txt");
    QFile(outsideFile).open(QIODevice::WriteOnly);
    // Children stand before their parents, so a folder has been emptied by the time its own turn
    // comes.
    QStringList listed {product + "Img/mbr.bin", product + "Img", product.chopped(1)};
    if (trick == Trick::NewlineInAName) {
        // If the list were split at line ends, this single name would give a second entry that is
        // exactly the path of Elsewhere/victim.txt.
        const QString odd = product + "x\n" + elsewhere + "victim.txt";
        QVERIFY(QDir().mkpath(odd));
        listed.prepend(odd);
    }
    if (trick == Trick::OutsideTheHost)
        listed.prepend(outsideFile);
    if (trick == Trick::LinkForTheList) {
        QDir().mkpath(QFileInfo(EmulatedHost::pendingDeletionsFile()).path());
        QVERIFY(QFile::link(elsewhere + "list.txt", EmulatedHost::pendingDeletionsFile()));
    }
    bool scheduled = true;
    // The call stands left of &&, so the remaining paths are still scheduled after one has failed.
    for (const QString &path : listed)
        scheduled = EmulatedHost::scheduleDeletion(path) && scheduled;
    // A path outside the host is accepted at this point and has to be passed over by restart(). A
    // link in the list's place makes scheduling fail, as writing through it would change list.txt.
    QCOMPARE(scheduled, trick != Trick::LinkForTheList);
    // The swap comes after scheduling, so the listed paths named a real folder when they were
    // recorded.
    if (trick == Trick::LinkForAListedFolder) {
        QVERIFY(QDir(product + "Img").removeRecursively());
        QVERIFY(QFile::link(elsewhere.chopped(1), product + "Img"));
    }

    EmulatedHost::restart();

    // "kept" is 4 bytes long. size() gives 0 for a missing file, so this catches deletion as well
    // as changed length.
    for (const char *file : {"mbr.bin", "victim.txt", "list.txt"})
        QCOMPARE(QFile(elsewhere + file).size(), qint64(4));
    QVERIFY(QFile::exists(outsideFile));
    // The odd name's listed folder goes; the folders above it were not listed.
    if (trick == Trick::NewlineInAName)
        QVERIFY(!QFileInfo::exists(listed.first()));
    else if (trick != Trick::LinkForTheList)
        QVERIFY(!QFileInfo::exists(product) && !QFileInfo(product + "Img").isSymLink());
}

// A process pinned to some cores (taskset, a container's limit) runs on those alone.
void TestEmulatedHost::usableProcessorsFollowTheAffinity()
{
    cpu_set_t allowed;
    QCOMPARE(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    QCOMPARE(Platform::usableProcessors(), CPU_COUNT(&allowed));
    int first = 0;
    while (!CPU_ISSET(first, &allowed))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    QCOMPARE(::sched_setaffinity(0, sizeof one, &one), 0);
    const int pinned = Platform::usableProcessors();
    QCOMPARE(::sched_setaffinity(0, sizeof allowed, &allowed), 0);
    QCOMPARE(pinned, 1);
}

QTEST_MAIN(TestEmulatedHost)
#include "tst_emulatedhost.moc"
