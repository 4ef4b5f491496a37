/*
 * Runs a command line as a child process with its output discarded, in two ways that share one
 * start and one polling wait. The line is resolved through the emulated host into parts, which
 * become the argv of the spawned program. One entry point kills a child that outlasts its bound
 * and otherwise gives its exit code; the other waits a short while and then lets the child run on.
 */
#include "emulatedhost.h"
#include "platform/platform.h"
#include "platform/systemcalls.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

extern char **environ;

namespace Platform::System {

namespace {

constexpr int CommandWaitMilliseconds = 3000;

// Output goes to /dev/null: nothing to drain, nothing that can fill up.
bool divertOutput(posix_spawn_file_actions_t *actions)
{
    return posix_spawn_file_actions_addopen(actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0
        && posix_spawn_file_actions_adddup2(actions, STDOUT_FILENO, STDERR_FILENO) == 0;
}

pid_t spawn(const QByteArray &program, const QList<QByteArray> &arguments)
{
    // argv only borrows the bytes held by arguments, so the list must stay unchanged until
    // posix_spawnp returns. The null pointer at the end marks where argv stops.
    std::vector<char *> argv;
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    pid_t pid = -1;
    const bool started = divertOutput(&actions)
        && posix_spawnp(&pid, program.constData(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? pid : -1;
}

// Polls every 5 ms. After true the child is reaped and its pid must not be used again; after false
// the caller still owes a waitpid, or a zombie stays behind.
bool waitAtMost(pid_t pid, unsigned long milliseconds, int *status = nullptr)
{
    QDeadlineTimer deadline(qint64(milliseconds), Qt::CoarseTimer);
    while (!deadline.hasExpired()) {
        if (waitpid(pid, status, WNOHANG) == pid)
            return true;
        QThread::msleep(5);
    }
    return false;
}

// The child, or -1 when it could not be started.
pid_t start(const QByteArray &commandLine)
{
    const QStringList parts = EmulatedHost::resolveCommandLine(QString::fromUtf8(commandLine));
    if (parts.isEmpty())
        return -1;
    QList<QByteArray> arguments;
    for (const QString &part : parts)
        arguments.append(QFile::encodeName(part));
    return spawn(arguments.first(), arguments);
}

} // namespace

int runHiddenCommandToEnd(const QByteArray &commandLine, unsigned long timeoutMs)
{
    const pid_t pid = start(commandLine);
    if (pid < 0)
        return Platform::CommandNotStarted;
    int status = 0;
    if (!waitAtMost(pid, timeoutMs, &status)) {
        ::kill(pid, SIGKILL);
        // The killed child still has to be reaped; SIGKILL cannot be caught or ignored.
        waitpid(pid, nullptr, 0);
        return Platform::CommandStillRunning;
    }
    // A child ended by a signal has no exit code, so it gets the same answer as one that ran out
    // of time.
    return WIFEXITED(status) ? WEXITSTATUS(status) : Platform::CommandStillRunning;
}

int runHiddenCommand(const QByteArray &commandLine)
{
    const pid_t pid = start(commandLine);
    if (pid < 0)
        return -1;
    if (!waitAtMost(pid, CommandWaitMilliseconds))
        std::thread([pid] {
            waitpid(pid, nullptr, 0);
        }).detach(); // the child goes on; reap it later
    return 0;
}

} // namespace Platform::System
