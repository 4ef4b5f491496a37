#pragma once

#include "hostfixture.h"
#include "recorder.h"
#include "workercontext.h"

#include "app/mainwindow.h"
#include "core/codehelper.h"
#include "core/filehelper.h"
#include "core/setupworker.h"
#include "platform/registrykey.h"
#include "registry/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

// Whole installations, removals and upgrades in a throwaway host.
namespace EndToEnd {

const QString payloadVersion = QStringLiteral("2.3.1.0");
const QString programFiles = QStringLiteral("Program Files (x86)/");
const QString companyFolder = programFiles + QStringLiteral("Quor Vel/");
const QString productFolder = companyFolder + QStringLiteral("Keelview/");
const QString currentLink = QStringLiteral("Desktop/Quor Vel Keelview.lnk");
const QString legacyLink = QStringLiteral("Desktop/ZQ Keelview.lnk");
const QString recordKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Quor Vel\\Keelview");
const QString entryKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\"
                                        "Windows\\CurrentVersion\\Uninstall\\Quor Vel Keelview");

inline QStringList repeated(const QString &line, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(line);
    return lines;
}

inline QList<int> countFrom(int first, int last)
{
    QList<int> values;
    for (int value = first; value <= last; ++value)
        values.append(value);
    return values;
}

inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files and links below a folder, relative to it, in name order.
inline QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// A throwaway host with the recorders. Its temporary and current folders lie
// inside it too, so that whatever a sequence deletes there stays in the host.
class Host
{
public:
    Host()
        : savedTemp(qgetenv("TMPDIR"))
        , savedCurrent(QDir::currentPath())
    {
        QDir(fixture.root()).mkpath(QStringLiteral("Temp"));
        QDir(fixture.root()).mkpath(QStringLiteral("Current"));
        qputenv("TMPDIR", QFile::encodeName(path(QStringLiteral("Temp"))));
        QDir::setCurrent(path(QStringLiteral("Current")));
    }
    ~Host()
    {
        QDir::setCurrent(savedCurrent);
        if (savedTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTemp);
    }
    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    QString path(const QString &relative) const
    {
        return fixture.root() + QLatin1Char('/') + relative;
    }
    // "a/b" makes a file holding its own name, "a/" a folder, and
    // "a/b -> c" a symbolic link to c, all below the root.
    void create(const QString &entry) const
    {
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
    // Every file, link and folder below the root but the registry, relative to
    // the root, folders with a trailing "/"; the host's own places are not listed.
    QStringList entries() const
    {
        static const QStringList places {QStringLiteral("registry/"), QStringLiteral("Desktop/"),
                                         programFiles, QStringLiteral("Temp/"),
                                         QStringLiteral("Current/")};
        QStringList found;
        QDirIterator it(fixture.root(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            QString relative = QDir(fixture.root()).relativeFilePath(info.filePath());
            if (info.isDir() && !info.isSymLink())
                relative += QLatin1Char('/');
            if (!places.contains(relative) && !relative.startsWith(places.first()))
                found.append(relative);
        }
        found.sort();
        return found;
    }
    QString machineRegistryText() const
    {
        return fixture.readRegistryFile(fixture.machineRegistryFile());
    }
    QString userRegistryText() const
    {
        return fixture.readRegistryFile(fixture.userRegistryFile());
    }

    HostFixture fixture;
    Recorder recorder;

private:
    QByteArray savedTemp;
    QString savedCurrent;
};

inline QVariant registryValue(const QString &key, const QString &name)
{
    return RegistryKey::openPath(key)->value(name);
}

// Runs a worker to its end; the progress values it sent, in order.
inline QList<int> runWorker(SetupWorker &worker)
{
    QSignalSpy spy(&worker, &SetupWorker::UpdateProgress);
    worker.start();
    worker.wait();
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.first().toInt());
    return values;
}

// The real window. At every wait of a worker the window first takes in what
// the worker sent, as it does when the waits really pass.
class Window
{
public:
    Window()
    {
        Platform::Hooks paced = Platform::hooks();
        paced.sleep = [record = paced.sleep, this](unsigned long milliseconds) {
            record(milliseconds);
            if (QThread::currentThread() != qApp->thread())
                letWindowCatchUp();
        };
        pacing = std::make_unique<Platform::ScopedHooks>(paced);
        window = std::make_unique<MainWindow>();
        window->show();
        bar = std::make_unique<QSignalSpy>(widget<QProgressBar>("progressBar"),
                                           &QProgressBar::valueChanged);
    }

    template<typename T> T *widget(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    QPushButton *action() const { return widget<QPushButton>("butAction"); }
    QString message() const { return widget<QLabel>("messageLabel")->text(); }
    // Every value the bar took, in order.
    QList<int> barValues() const
    {
        QList<int> values;
        for (const QList<QVariant> &arguments : *bar)
            values.append(arguments.first().toInt());
        return values;
    }
    // True once the window shows the end of a run in the given state.
    bool waitForEnd(int state) const
    {
        return QTest::qWaitFor(
            [this, state] { return window->setupState == state && action()->isVisible(); }, 30000);
    }
    // Clicks the action button and runs the event loop until the program asks
    // to end; -1 when it never does.
    int exitCodeAfterClick() const
    {
        QTimer::singleShot(0, action(), &QPushButton::click);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(10000);
        return QCoreApplication::exec();
    }

private:
    void letWindowCatchUp()
    {
        if (!pacingWorks)
            return;
        auto caughtUp = std::make_shared<QSemaphore>();
        QMetaObject::invokeMethod(
            qApp, [caughtUp] { caughtUp->release(); }, Qt::QueuedConnection);
        pacingWorks = caughtUp->tryAcquire(1, 10000);
    }

    std::atomic<bool> pacingWorks {true};
    std::unique_ptr<Platform::ScopedHooks> pacing;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QSignalSpy> bar;
};

// The bar of one worker's run: reset when the worker starts, its values up to
// 100, reset by the 100 sent while the worker runs, and the final 100.
inline QList<int> barOfOneRun()
{
    return QList<int>({0}) + countFrom(1, 100) + QList<int>({0, 100});
}

// What the install sequence asks for, in order, for the install folder written
// with backslashes; countedSteps is the number of values of its final count.
inline QStringList installRequests(const QString &folder, bool serviceRecorded, int countedSteps)
{
    QStringList lines {"sleep 500", "sleep 500", "sleep 500", "sleep 10000"};
    const QString package = folder + QStringLiteral("ZQKeelviewServiceSetup.msi\" /quiet");
    if (serviceRecorded)
        lines << "hidden msiexec /x \"" + package << "sleep 1000"
              << "hidden msiexec /i \"" + package;
    lines << "sleep 1000"
          << "sleep 1000"
          << "hidden \"" + folder + "vcredist_x86.exe\" /quiet /norestart"
          << "sleep 1000";
    return lines + repeated(QStringLiteral("sleep 100"), countedSteps);
}

// What the uninstall sequence asks for: a plain removal, or one before an
// upgrade with or without a recorded service.
enum class Removal { Plain, BeforeUpgrade, BeforeUpgradeWithService };

inline QStringList removalRequests(const QString &folder, Removal removal)
{
    QStringList lines {"sleep 500"};
    if (removal == Removal::Plain)
        lines << "sleep 1000";
    lines << "execute taskkill /im QuorvelKeelview.exe /f"
          << "execute taskkill /im ZQKeelview.exe /f";
    if (removal == Removal::BeforeUpgradeWithService)
        lines << "hidden SC.EXE STOP \"ZQ Keelview Service\""
              << "sleep 2000"
              << "hidden SC.EXE DELETE \"ZQ Keelview Service\""
              << "sleep 2000"
              << "hidden msiexec /x \"" + folder + "ZQKeelviewServiceSetup.msi\" /quiet"
              << "sleep 2000"
              << "execute taskkill /im ZQKeelviewService.exe /f"
              << "sleep 2000";
    lines << "sleep 5000";
    return lines + repeated(QStringLiteral("sleep 100"), removal == Removal::Plain ? 97 : 100);
}

// A path as the sequences write it in their command lines.
inline QString backslashed(const QString &path)
{
    return QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace EndToEnd
