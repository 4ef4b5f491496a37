#include "installercommand.h"

#include "platform/platform.h"

namespace InstallerCommand {

QString forServicePackage(const QString &action, const QString &packagePath)
{
    return QStringLiteral("msiexec ") + action + QStringLiteral(" \"") + packagePath
        + QStringLiteral("\" /quiet");
}

int run(const QString &commandLine)
{
    return Platform::runHiddenCommandToEnd(commandLine.toUtf8(), waitMs);
}

bool succeeded(int exitCode)
{
    enum : int { Success = 0, AlreadyInstalled = 1638, RestartRequired = 3010 };
    return exitCode == Success || exitCode == AlreadyInstalled || exitCode == RestartRequired;
}

} // namespace InstallerCommand
