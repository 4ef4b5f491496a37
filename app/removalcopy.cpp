#include "removalcopy.h"

#include "core/installercommand.h"
#include "core/productfolder.h"
#include "core/productnames.h"
#include "core/runoutcome.h"
#include "core/windowspath.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>

namespace RemovalCopy {

namespace {

// The removal's own bounds keep it from hanging; the deployment tool has its own.
constexpr unsigned long waitForEver = 0xffffffffUL;

QString installedCopy()
{
    const QString programFiles = ProductFolder::programFiles();
    if (programFiles.isEmpty())
        return QString();
    return programFiles + QLatin1Char('/') + ProductNames::company + QLatin1Char('/')
        + ProductNames::product + QLatin1Char('/') + ProductNames::setupFile;
}

QString commandLine(const QString &program, const QStringList &arguments)
{
    QString line = QLatin1Char('"') + WindowsPath::backslashed(program) + QLatin1Char('"');
    for (const QString &argument : arguments)
        line += QLatin1Char(' ') + WindowsPath::quotedArgument(argument);
    return line;
}

bool succeeded(int exitCode)
{
    return exitCode == InstallerCommand::ExitCode::Success
        || exitCode == InstallerCommand::ExitCode::RestartRequired;
}

// What this process runs from cannot go before it ends: it goes at the next
// restart, which nothing of the product waits for.
void letGo(const QString &folder, const QString &copy, bool running)
{
    if (!running && Platform::deleteFile(copy) && Platform::removeEmptyFolder(folder))
        return;
    Platform::deleteAtRestart(copy);
    Platform::deleteAtRestart(folder);
}

} // namespace

bool runsFromInstalledCopy()
{
    const QString installed = installedCopy();
    return !installed.isEmpty()
        && QDir::cleanPath(QCoreApplication::applicationFilePath())
               .compare(installed, Qt::CaseInsensitive)
        == 0;
}

// Windows lets a running program's file be renamed but not deleted: moved out
// on its volume, it no longer holds the install folder. Elsewhere a copy runs,
// and the removal leaves the running one for the restart as before.
int continueFromCopy(const QStringList &arguments)
{
    const QString folder = Platform::makePrivateTempFolder();
    if (folder.isEmpty())
        return NotContinued;
    const QString own = QCoreApplication::applicationFilePath();
    const QString copy = folder + QLatin1Char('/') + ProductNames::setupFile;
    const bool moved = Platform::moveEntry(own, copy);
    if (!moved && !(Platform::copyFile(own, copy) && Platform::makeWritable(copy))) {
        letGo(folder, copy, false);
        return NotContinued;
    }
    int exitCode = Platform::executeCommand(commandLine(copy, arguments), waitForEver);
    // A removal that did not happen leaves the uninstall entry's program in place.
    const bool putBack = moved && !succeeded(exitCode) && Platform::moveEntry(copy, own);
    if (exitCode == Platform::CommandNotStarted)
        exitCode = NotContinued;
    else if (exitCode < 0)
        exitCode = ::exitCode(RunOutcome {RunOutcome::Failed}, true);
    if (putBack)
        Platform::removeEmptyFolder(folder);
    else
        letGo(folder, copy, moved);
    return exitCode;
}

} // namespace RemovalCopy
