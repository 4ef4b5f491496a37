#include "core/filehelper.h"
#include "core/fileoperations.h"
#include "core/setupcontext.h"
#include "install/installthread.h"
#include "tests/testsupport/workercontext.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

// Deploys the embedded payload into a fresh folder the way the install worker
// does, and prints what it took as one JSON line. Flushing to disk and
// sampling memory are left to the caller, which does both the same way for
// every installer it compares, on Linux and under Wine.
namespace {

// With --wait, the caller reads the idle memory between "ready" and its go.
void waitForCaller()
{
    std::puts("ready");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        std::fputs("no go from the caller; deploying anyway\n", stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: %s INSTALL_FOLDER [--wait]\n", argv[0]);
        return 2;
    }
    WorkerContext context;
    FileHelper &fileHelper = *context.fileHelper;
    context.setNewInstallFolder(QDir(arguments.at(1)).absolutePath());
    if (!fileHelper.ParseManifest(context.manifestRules) || !QDir().mkpath(context.installDir))
        return 1;
    InstallThread worker(&context);
    int steps = 0;
    QObject::connect(&worker, &SetupWorker::UpdateProgress, [&steps] { ++steps; });

    if (arguments.contains(QStringLiteral("--wait")))
        waitForCaller();
    const qint64 started = sinceMain.nsecsElapsed();
    QElapsedTimer timer;
    timer.start();
    // As the install does before its first change.
    const bool intact = ArchiveIntact();
    const qint64 checked = timer.nsecsElapsed();
    const bool deployed = intact && worker.deployManifest(true, context.manifestRules);
    const qint64 copied = timer.nsecsElapsed();
    // The new files on the disk before the commit mark, as the install commits.
    const bool committed = deployed && context.journal.commitPoint() && context.journal.commit();
    std::printf("{\"ok\": %s, \"steps\": %d, \"start_seconds\": %.4f, \"check_seconds\": %.4f, "
                "\"copy_seconds\": %.4f, \"commit_seconds\": %.4f}\n",
                committed ? "true" : "false", steps, started / 1e9, checked / 1e9,
                (copied - checked) / 1e9, (timer.nsecsElapsed() - copied) / 1e9);
    return committed ? 0 : 1;
}
