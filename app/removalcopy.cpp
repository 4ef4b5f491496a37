#include "removalcopy.h"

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

// Whatever ends this process, the restart deletes the copy: it is scheduled
// before it runs. False when it cannot be.
bool makeScheduledCopy(const QString &own, const QString &folder, const QString &copy)
{
    return Platform::copyFile(own, copy) && Platform::makeWritable(copy)
        && Platform::deleteAtRestart(copy) && Platform::deleteAtRestart(folder);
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

// This process holds no claim: the copy claims as any setup does, and a
// second setup meanwhile is told that one runs. The installed copy stays in
// place, for the uninstall entry to start, until the removal has deleted the
// entry; then the removal moves it, held by this waiting process, out of the
// folder as a step of its journal.
int continueFromCopy(const QStringList &arguments)
{
    const QString folder = Platform::makePrivateTempFolder();
    if (folder.isEmpty())
        return NotContinued;
    const QString copy = folder + QLatin1Char('/') + ProductNames::setupFile;
    int exitCode = makeScheduledCopy(QCoreApplication::applicationFilePath(), folder, copy)
        ? Platform::executeCommand(commandLine(copy, arguments), waitForEver)
        : Platform::CommandNotStarted;
    if (exitCode == Platform::CommandNotStarted)
        exitCode = NotContinued;
    else if (exitCode < 0)
        exitCode = ::exitCode(RunOutcome {RunOutcome::Failed}, true);
    Platform::deleteFile(copy);
    Platform::removeEmptyFolder(folder);
    return exitCode;
}

} // namespace RemovalCopy
