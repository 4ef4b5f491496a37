#include "core/filehelper.h"
#include "core/setupcontext.h"
#include "install/installthread.h"
#include "tests/testsupport/workercontext.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include <unistd.h>

// Deploys the embedded payload into a fresh folder the way the install worker
// does, and prints what it took as one JSON line.
namespace {

long anonymousKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Samples the anonymous resident memory until stopped; keeps the highest.
class PeakSampler
{
public:
    PeakSampler()
        : thread([this] {
            while (!stop) {
                peak = std::max(peak.load(), anonymousKiB());
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        })
    {
    }
    long finish()
    {
        stop = true;
        thread.join();
        return std::max(peak.load(), anonymousKiB());
    }

private:
    std::atomic<bool> stop {false};
    std::atomic<long> peak {0};
    std::thread thread;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: %s INSTALL_FOLDER [--memory]\n", argv[0]);
        return 2;
    }
    const bool sampleMemory = arguments.contains(QStringLiteral("--memory"));
    WorkerContext context;
    FileHelper &fileHelper = *context.fileHelper;
    context.installDir = QDir(arguments.at(1)).absolutePath();
    context.installFolder = context.installDir + QLatin1Char('/');
    if (!fileHelper.ParseManifest(context.manifestRules) || !QDir().mkpath(context.installDir))
        return 1;
    InstallThread worker(&context);
    int steps = 0;
    QObject::connect(&worker, &SetupWorker::UpdateProgress, [&steps] { ++steps; });

    const long idle = anonymousKiB();
    std::unique_ptr<PeakSampler> sampler(sampleMemory ? new PeakSampler : nullptr);
    QElapsedTimer timer;
    timer.start();
    const bool deployed = worker.deployManifest(true, context.manifestRules);
    const double copied = timer.nsecsElapsed() / 1e9;
    ::sync();
    const double synced = timer.nsecsElapsed() / 1e9;
    const long peak = sampler ? sampler->finish() : -1;
    std::printf("{\"ok\": %s, \"steps\": %d, \"copy_seconds\": %.4f, \"seconds\": %.4f, "
                "\"idle_anon_kib\": %ld, \"peak_anon_kib\": %ld}\n",
                deployed ? "true" : "false", steps, copied, synced, idle, peak);
    return deployed ? 0 : 1;
}
