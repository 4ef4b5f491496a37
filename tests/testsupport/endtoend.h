#pragma once

#include "hostfixture.h"
#include "recorder.h"
#include "widgetfinder.h"
#include "workercontext.h"

#include "app/mainwindow.h"
#include "core/setupworker.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>

// Whole installations, removals and upgrades in a throwaway host.
namespace EndToEnd {

const QString payloadVersion = QStringLiteral("2.3.1.0");
const QString olderVersion = QStringLiteral("2.2.0.0");
const QString servicePackage = QStringLiteral("ZQKeelviewServiceSetup.msi");
const QString programFiles = QStringLiteral("Program Files (x86)/");
const QString companyFolder = programFiles + QStringLiteral("Quor Vel/");
const QString productFolder = companyFolder + QStringLiteral("Keelview/");
const QString currentLink = QStringLiteral("Desktop/Quor Vel Keelview.lnk");
const QString startMenuEntry =
    QStringLiteral("ProgramData/Microsoft/Windows/Start Menu/Programs/Quor Vel Keelview.lnk");
const QString legacyLink = QStringLiteral("Desktop/ZQ Keelview.lnk");
const QString recordKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Quor Vel\\Keelview");
const QString entryKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\"
                                        "Windows\\CurrentVersion\\Uninstall\\Quor Vel Keelview");

QStringList repeated(const QString &line, int count);
QList<int> countFrom(int first, int last);
QByteArray contentOf(const QString &path);
// The files and links below a folder, relative to it, in name order.
QStringList filesBelow(const QString &folder);
// A registry file's keys with their values, whatever order they were written in.
QStringList keysWithValues(const QString &registryText);

// A throwaway host with the recorders. Its temporary and current folders lie
// inside it too, so that whatever a sequence deletes there stays in the host.
class Host
{
public:
    Host();
    ~Host();
    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    QString path(const QString &relative) const;
    // "a/b" makes a file holding its own name, "a/" a folder, and
    // "a/b -> c" a symbolic link to c, all below the root.
    void create(const QString &entry) const;
    // Every file, link and folder below the root but the registry and what the
    // system keeps below "Windows/", relative to the root, folders with a
    // trailing "/"; the host's own places are not listed.
    QStringList entries() const;
    // The same entries with what each holds: a file's bytes and mode, a link's target.
    QMap<QString, QByteArray> contents() const;
    QString machineRegistryText() const;
    QString userRegistryText() const;

    HostFixture fixture;
    Recorder recorder;

private:
    QByteArray savedTemp;
    QString savedCurrent;
};

// The older version with its service as its installation left it: its
// record, its files and the user's notes among them, the package, the link.
void seedOlderVersionWithService(const Host &host);
// The user's own files in the product folder, two of them where the payload
// puts files of its own.
void seedUserFilesInProductFolder(const Host &host);

QVariant registryValue(const QString &key, const QString &name);

// The single-setup claim, held as another setup holds it while it changes the
// machine, for the object's lifetime.
class HeldClaim
{
public:
    HeldClaim();
    ~HeldClaim();
    HeldClaim(const HeldClaim &) = delete;
    HeldClaim &operator=(const HeldClaim &) = delete;

private:
    int lock;
};

// Runs a worker to its end; the progress values it sent, in order.
QList<int> runWorker(SetupWorker &worker);

// The real window. At every wait of a worker the window first takes in what
// the worker sent, as it does when the waits really pass.
class Window
{
public:
    Window();

    template<typename T> T *widget(const char *name) const
    {
        return findWidget<T>(window.get(), name);
    }
    QPushButton *action() const;
    QString message() const;
    // Every value the bar took, in order.
    QList<int> barValues() const;
    int state() const { return window->setupState; }
    // True once the window shows the end of a run in the given state.
    bool waitForEnd(int state) const;
    // Clicks the action button and runs the event loop until the program asks
    // to end; -1 when it never does.
    int exitCodeAfterClick() const;

private:
    void letWindowCatchUp();

    std::atomic<bool> pacingWorks {true};
    std::unique_ptr<Platform::ScopedHooks> pacing;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QSignalSpy> bar;
};

// The bar of one worker's run: reset when the worker starts, its values up to
// 100, reset by the 100 sent while the worker runs, and the final 100.
QList<int> barOfOneRun();

// What the install sequence asks for, in order, for the install folder written
// with backslashes; countedSteps is the number of values of its final count.
QStringList installRequests(const QString &folder, bool serviceRecorded, int countedSteps);

// What the uninstall sequence asks for: a plain removal, or one before an
// upgrade with or without a recorded service.
enum class Removal { Plain, BeforeUpgrade, BeforeUpgradeWithService };

QStringList removalRequests(const QString &folder, Removal removal);

// The whole run, as the program's entry point makes it; -1 when it hangs.
int runWholeSetup(const QStringList &arguments);

// A path as the sequences write it in their command lines.
QString backslashed(const QString &path);

} // namespace EndToEnd
