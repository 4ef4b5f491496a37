#include "installercommand.h"
#include "setuplog.h"

#include "platform/platform.h"

namespace InstallerCommand {

QString forServicePackage(const QString &action, const QString &packagePath)
{
    // The quotes keep a package path with spaces together as one argument.
    return QStringLiteral("msiexec ") + action + QStringLiteral(" \"") + packagePath
        + QStringLiteral("\" /quiet");
}

int run(const QString &commandLine)
{
    const int exitCode = Platform::runHiddenCommandToEnd(commandLine.toUtf8(), waitMs);
    SetupLog::write(QStringLiteral("ran %1: exit code %2").arg(commandLine).arg(exitCode));
    return exitCode;
}

bool succeeded(int exitCode)
{
    return exitCode == ExitCode::Success || exitCode == ExitCode::AlreadyInstalled
        || asksForRestart(exitCode);
}

bool asksForRestart(int exitCode)
{
    return exitCode == ExitCode::RestartRequired || exitCode == ExitCode::RestartStarted;
}

} // namespace InstallerCommand
