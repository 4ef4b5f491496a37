#include "core/filehelper.h"
#include "core/fileoperations.h"
#include "core/setupcontext.h"
#include "install/installthread.h"
#include "tests/testsupport/workercontext.h"
#include "uninstall/uninstallthread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Does the file work of a deployment, an upgrade or a removal the way the
// setup's workers do, journal included, without the sequences' fixed waits,
// and prints what it took as one JSON line. Flushing to disk and sampling
// memory are left to the caller, which does both the same way for every
// installer it compares, on Linux and under Wine.
namespace {

const char usage[] = "usage: %s FOLDER [--upgrade | --remove] [--wait]\n";

// With --wait, the caller reads the idle memory between "ready" and its go.
void waitForCaller()
{
    std::puts("ready");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        std::fputs("no go from the caller; going on anyway\n", stderr);
}

// The parts of the work, each timed from where the last one ended.
class Parts
{
public:
    Parts() { timer.start(); }

    bool run(const char *name, const std::function<bool()> &part)
    {
        const bool done = part();
        const qint64 now = timer.nsecsElapsed();
        seconds.emplace_back(name, (now - ended) / 1e9);
        ended = now;
        return done;
    }

    std::string json() const
    {
        std::string text;
        for (const auto &[name, value] : seconds)
            text += ", \"" + name + "_seconds\": " + number(value);
        return text + ", \"work_seconds\": " + number(ended / 1e9);
    }

private:
    static std::string number(double value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", value);
        return text;
    }

    QElapsedTimer timer;
    qint64 ended = 0;
    std::vector<std::pair<std::string, double>> seconds;
};

// Into a fresh folder, as the installation deploys and commits.
bool deploy(Parts &parts, WorkerContext &context, InstallThread &installer)
{
    Journal &journal = context.journal;
    return parts.run("check", [] { return ArchiveIntact(); })
        && parts.run("copy", [&] { return installer.deployManifest(true, context.manifestRules); })
        // The new files on the disk before the commit mark.
        && parts.run("commit", [&] { return journal.commitPoint() && journal.commit(); });
}

// The older version kept aside until the new one is committed, then let go.
bool upgrade(Parts &parts, WorkerContext &context, InstallThread &installer,
             UninstallThread &remover)
{
    Journal &journal = context.journal;
    const QString folder = context.installDir;
    return parts.run("check", [] { return ArchiveIntact(); }) && parts.run("aside", [&] {
        return remover.moveAside(folder);
    }) && parts.run("copy", [&] {
        return journal.ensureFolder(folder)
            && installer.deployManifest(true, context.manifestRules);
    }) && parts.run("commit", [&] {
        return journal.commitPoint();
    }) && parts.run("let_go", [&] { return journal.commit(); });
}

bool remove(Parts &parts, WorkerContext &context, UninstallThread &remover)
{
    return parts.run("plan", [&] { return remover.planRemoval(context.installDir); })
        && parts.run("remove", [&] { return remover.carryOutRemoval(); });
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool upgrading = arguments.contains(QStringLiteral("--upgrade"));
    const bool removing = arguments.contains(QStringLiteral("--remove"));
    if (arguments.size() < 2 || (upgrading && removing)) {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }
    const QString folder = QDir::cleanPath(QDir(arguments.at(1)).absolutePath());
    WorkerContext context;
    // The folder holds an installation of this setup, which records its service.
    context.serviceRecorded = upgrading || removing ? 1 : 0;
    context.setNewInstallFolder(folder);
    if (!context.fileHelper->ParseManifest(context.manifestRules)
        || (upgrading || removing ? !QDir(folder).exists() : !QDir().mkpath(folder)))
        return 1;
    InstallThread installer(&context);
    UninstallThread remover(&context);
    int steps = 0;
    QObject::connect(&installer, &SetupWorker::UpdateProgress, [&steps] { ++steps; });

    if (arguments.contains(QStringLiteral("--wait")))
        waitForCaller();
    const qint64 started = sinceMain.nsecsElapsed();
    Parts parts;
    const bool done = upgrading ? upgrade(parts, context, installer, remover)
        : removing              ? remove(parts, context, remover)
                                : deploy(parts, context, installer);
    std::printf("{\"ok\": %s, \"steps\": %d, \"start_seconds\": %.4f%s}\n", done ? "true" : "false",
                steps, started / 1e9, parts.json().c_str());
    return done ? 0 : 1;
}
