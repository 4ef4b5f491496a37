/*
 * Runs whole setups inside a temporary host and turns what they do and leave behind into plain
 * values that compare directly. Host moves the temporary and current folders below the emulated
 * root and lists what lies there, while Window drives the real main window and holds a worker's
 * sleeps until the main thread has caught up. The request and bar functions give the expected
 * sequences of commands, sleeps and progress values. Window wraps the sleep hook in force when it
 * is constructed, so a hook that should see the sleeps has to be installed before it.
 */
#include "endtoend.h"

#include "app/setuprun.h"

#include "platform/posix/emulatedhost.h"
#include "platform/registrykey.h"
#include "registryseed.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace EndToEnd {

QStringList repeated(const QString &line, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(line);
    return lines;
}

// Both ends are included: 1 and 3 give 1, 2, 3. A first value above the last gives an empty list.
QList<int> countFrom(int first, int last)
{
    QList<int> values;
    for (int value = first; value <= last; ++value)
        values.append(value);
    return values;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

QStringList keysWithValues(const QString &registryText)
{
    // The separator takes each key's opening bracket with it, so a piece starts with the key's
    // name. The first piece is the text before the first such separator.
    QStringList keys = registryText.split(QStringLiteral("\n["), Qt::SkipEmptyParts);
    for (QString &key : keys) {
        QStringList lines = key.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The key's own line stays in front and only the lines after it are sorted, so values
        // written as b, a compare equal to a, b.
        std::sort(lines.begin() + 1, lines.end());
        key = lines.join(QLatin1Char('\n'));
    }
    keys.sort();
    return keys;
}

Host::Host()
    : savedTemp(qgetenv("TMPDIR"))
    , savedCurrent(QDir::currentPath())
{
    QDir(fixture.root()).mkpath(QStringLiteral("Temp"));
    QDir(fixture.root()).mkpath(QStringLiteral("Current"));
    // The fixture's root was made before this change, so it lies in the original temporary folder;
    // temporary files that Qt creates from here on land below the root.
    qputenv("TMPDIR", QFile::encodeName(path(QStringLiteral("Temp"))));
    QDir::setCurrent(path(QStringLiteral("Current")));
}

Host::~Host()
{
    // This body runs before the fixture member is destroyed, so the process has left the temporary
    // root by the time that folder is removed.
    QDir::setCurrent(savedCurrent);
    // An unset variable was read as an empty array, so empty means removing it again.
    if (savedTemp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemp);
}

QString Host::path(const QString &relative) const
{
    return fixture.root() + QLatin1Char('/') + relative;
}

void Host::create(const QString &entry) const
{
    // "Desktop/a.lnk -> b/c" splits into two parts, the link's name and then its target; an entry
    // without the arrow stays whole and is judged by its trailing slash.
    const QStringList link = entry.split(QStringLiteral(" -> "));
    if (link.size() == 2) {
        QDir().mkpath(QFileInfo(path(link.first())).path());
        QVERIFY(QFile::link(path(link.last()), path(link.first())));
    } else if (entry.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir().mkpath(path(entry)));
    } else {
        fixture.writeFile(entry, entry.toUtf8());
    }
}

QStringList Host::entries() const
{
    // What the emulated system keeps for itself: locks, files in use, the restart's list.
    static const QString systemPlace = QStringLiteral("Windows/");
    // "registry/" has to stay first, because the filter below uses the first place as a prefix
    // too. The others match exactly: "Desktop/" is left out, but "Desktop/a.lnk" is listed.
    static const QStringList places {
        QStringLiteral("registry/"),
        QStringLiteral("Desktop/"),
        programFiles,
        QStringLiteral("Temp/"),
        QStringLiteral("Current/"),
        QStringLiteral("Users/"),
        QStringLiteral("Users/Public/"),
        QStringLiteral("Users/Public/Desktop/"),
        QStringLiteral("ProgramData/"),
        QStringLiteral("ProgramData/Microsoft/"),
        QStringLiteral("ProgramData/Microsoft/Windows/"),
        QStringLiteral("ProgramData/Microsoft/Windows/Start Menu/"),
        QStringLiteral("ProgramData/Microsoft/Windows/Start Menu/Programs/")};
    QStringList found;
    // QDir::System brings in links whose target is gone, and the iterator does not enter linked
    // folders, so a link counts as one entry.
    QDirIterator it(fixture.root(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString relative = QDir(fixture.root()).relativeFilePath(info.filePath());
        if (info.isDir() && !info.isSymLink())
            relative += QLatin1Char('/');
        if (!places.contains(relative) && !relative.startsWith(places.first())
            && !relative.startsWith(systemPlace))
            found.append(relative);
    }
    found.sort();
    return found;
}

QMap<QString, QByteArray> Host::contents() const
{
    QMap<QString, QByteArray> contents;
    for (const QString &entry : entries()) {
        const QFileInfo info(path(entry));
        // Links are tested first because isFile() follows them and would record the target's bytes
        // instead of the link.
        if (info.isSymLink())
            contents.insert(entry, "-> " + QFile::encodeName(info.symLinkTarget()));
        else if (info.isFile())
            contents.insert(entry,
                            QByteArray::number(int(info.permissions()), 16) + ' '
                                + contentOf(info.filePath()));
        else
            contents.insert(entry, QByteArray());
    }
    return contents;
}

QString Host::machineRegistryText() const
{
    return fixture.readRegistryFile(fixture.machineRegistryFile());
}

QString Host::userRegistryText() const
{
    return fixture.readRegistryFile(fixture.userRegistryFile());
}

HeldClaim::HeldClaim()
{
    // A flock belongs to the open file, not to the process, so even a second open of this file in
    // the same process is refused the lock. Close-on-exec keeps started programs from inheriting
    // the descriptor and holding the lock past this object's life.
    const QString file = EmulatedHost::setupLockFile();
    QDir().mkpath(QFileInfo(file).path());
    lock = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0);
}

HeldClaim::~HeldClaim()
{
    ::close(lock);
}

QVariant registryValue(const QString &key, const QString &name)
{
    return RegistryKey::openPath(key)->value(name);
}

QList<int> runWorker(SetupWorker &worker)
{
    // The spy records each signal directly in the thread that sends it, so no event loop is needed
    // here; its list is read only after the worker has ended.
    QSignalSpy spy(&worker, &SetupWorker::UpdateProgress);
    worker.start();
    worker.wait();
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.first().toInt());
    return values;
}

Window::Window()
{
    Platform::Hooks paced = Platform::hooks();
    // The capture copies the earlier hook before this assignment replaces it, so each sleep is
    // still passed on to it. A sleep on the main thread must not wait for the window: it would
    // block the very loop it waits for.
    paced.sleep = [record = paced.sleep, this](unsigned long milliseconds) {
        record(milliseconds);
        if (QThread::currentThread() != qApp->thread())
            letWindowCatchUp();
    };
    // Members are destroyed in reverse order, so the main window goes before the hooks that point
    // back to this object.
    pacing = std::make_unique<Platform::ScopedHooks>(paced);
    window = std::make_unique<MainWindow>();
    window->show();
    bar = std::make_unique<QSignalSpy>(widget<QProgressBar>("progressBar"),
                                       &QProgressBar::valueChanged);
}

QPushButton *Window::action() const
{
    return widget<QPushButton>("butAction");
}

QString Window::message() const
{
    return widget<QLabel>("messageLabel")->text();
}

QList<int> Window::barValues() const
{
    QList<int> values;
    for (const QList<QVariant> &arguments : *bar)
        values.append(arguments.first().toInt());
    return values;
}

bool Window::waitForEnd(int state) const
{
    return QTest::qWaitFor(
        [this, state] { return window->setupState == state && action()->isVisible(); }, 30000);
}

int Window::exitCodeAfterClick() const
{
    // The click is queued so that it happens inside exec(); an exit asked for before the loop runs
    // would be lost.
    QTimer::singleShot(0, action(), &QPushButton::click);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(10000);
    return QCoreApplication::exec();
}

void Window::letWindowCatchUp()
{
    // After one wait has timed out, later sleeps no longer wait, so a stuck window costs ten
    // seconds once and not at each sleep.
    if (!pacingWorks)
        return;
    // The semaphore is shared because the queued call may still run after this function has timed
    // out and returned.
    auto caughtUp = std::make_shared<QSemaphore>();
    // Queued calls of equal priority run in order, so the release comes after the progress signals
    // the worker queued earlier.
    QMetaObject::invokeMethod(
        qApp, [caughtUp] { caughtUp->release(); }, Qt::QueuedConnection);
    pacingWorks = caughtUp->tryAcquire(1, 10000);
}

QList<int> barOfOneRun()
{
    return QList<int>({0}) + countFrom(1, 100) + QList<int>({0, 100});
}

QStringList installRequests(const QString &folder, bool serviceRecorded, int countedSteps)
{
    QStringList lines {"sleep 500", "sleep 500", "sleep 500", "sleep 10000"};
    // The text ends with the closing quote and the switch, so each use adds only the command and
    // the opening quote.
    const QString package = folder + QStringLiteral("ZQKeelviewServiceSetup.msi\" /quiet");
    if (serviceRecorded)
        lines << "waited msiexec /x \"" + package << "sleep 1000"
              << "waited msiexec /i \"" + package;
    lines << "sleep 1000"
          << "sleep 1000"
          << "waited \"" + folder + "vcredist_x86.exe\" /quiet /norestart"
          << "sleep 1000";
    return lines + repeated(QStringLiteral("sleep 100"), countedSteps);
}

QStringList removalRequests(const QString &folder, Removal removal)
{
    QStringList lines {"sleep 500"};
    // Only a plain removal has this extra second, and it ends with 97 short sleeps where a removal
    // before an upgrade has 100.
    if (removal == Removal::Plain)
        lines << "sleep 1000";
    lines << "execute taskkill /im QuorvelKeelview.exe /f"
          << "execute taskkill /im ZQKeelview.exe /f";
    if (removal == Removal::BeforeUpgradeWithService)
        lines << "hidden SC.EXE STOP \"ZQ Keelview Service\""
              << "sleep 2000"
              << "hidden SC.EXE DELETE \"ZQ Keelview Service\""
              << "sleep 2000"
              << "waited msiexec /x \"" + folder + "ZQKeelviewServiceSetup.msi\" /quiet"
              << "sleep 2000"
              << "execute taskkill /im ZQKeelviewService.exe /f"
              << "sleep 2000";
    lines << "sleep 5000";
    return lines + repeated(QStringLiteral("sleep 100"), removal == Removal::Plain ? 97 : 100);
}

QString backslashed(const QString &path)
{
    return QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

int runWholeSetup(const QStringList &arguments)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    // The timer can fire only while the setup runs an event loop on this thread; it then ends that
    // loop with -1.
    guard.start(30000);
    return runSetup(arguments);
}

void seedOlderVersionWithService(const Host &host)
{
    seedInstalledRecord(olderVersion, QStringLiteral("1.1.0"), host.path(productFolder));
    for (const char *file : {"QuorvelKeelview.exe", "QuorvelKeelviewSetup.exe", "Old/legacy.dll",
                             "ZQKeelviewService.exe", "notes.txt"})
        host.create(productFolder + file);
    host.create(productFolder + servicePackage);
    host.create(currentLink + " -> " + productFolder + "QuorvelKeelview.exe");
}

void seedUserFilesInProductFolder(const Host &host)
{
    for (const char *file : {"QuorvelKeelview.exe", "vcredist_x86.exe", "notes.txt"})
        host.create(productFolder + file);
}

} // namespace EndToEnd
