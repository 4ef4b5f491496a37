#include "emulatedhost.h"
#include "exitcodechannel.h"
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

namespace Platform::System {

namespace {

constexpr int CommandWaitMilliseconds = 3000;

// Output goes to /dev/null: nothing to drain, nothing that can fill up.
bool divertOutput(posix_spawn_file_actions_t *actions)
{
    return posix_spawn_file_actions_addopen(actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0
        && posix_spawn_file_actions_adddup2(actions, STDOUT_FILENO, STDERR_FILENO) == 0;
}

std::vector<char *> pointersTo(const QByteArrayList &texts)
{
    std::vector<char *> pointers;
    for (const QByteArray &text : texts)
        pointers.push_back(const_cast<char *>(text.constData()));
    pointers.push_back(nullptr);
    return pointers;
}

pid_t spawn(const QByteArrayList &arguments, const QByteArrayList &environment)
{
    std::vector<char *> argv = pointersTo(arguments);
    std::vector<char *> envp = pointersTo(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    pid_t pid = -1;
    const bool started = divertOutput(&actions)
        && posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(), envp.data()) == 0;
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

// The child, or -1 when it could not be started; it leaves its whole exit
// code in the file given, if any.
pid_t start(const QByteArray &commandLine, const QString &exitCodeFile = QString())
{
    const QStringList parts = EmulatedHost::resolveCommandLine(QString::fromUtf8(commandLine));
    if (parts.isEmpty())
        return -1;
    QByteArrayList arguments;
    for (const QString &part : parts)
        arguments.append(QFile::encodeName(part));
    return spawn(arguments, ExitCodeChannel::environmentFor(exitCodeFile));
}

} // namespace

int runHiddenCommandToEnd(const QByteArray &commandLine, unsigned long timeoutMs)
{
    const ExitCodeChannel channel;
    const pid_t pid = start(commandLine, channel.file());
    if (pid < 0)
        return Platform::CommandNotStarted;
    int status = 0;
    if (!waitAtMost(pid, timeoutMs, &status)) {
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return Platform::CommandStillRunning;
    }
    return WIFEXITED(status) ? channel.wholeCode(WEXITSTATUS(status))
                             : Platform::CommandStillRunning;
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
