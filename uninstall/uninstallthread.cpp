#include "uninstallthread.h"

#include "core/filehelper.h"
#include "core/fileoperations.h"
#include "core/productfolder.h"
#include "core/productnames.h"
#include "core/setupcontext.h"
#include "core/shortcuts.h"
#include "core/windowspath.h"
#include "platform/platform.h"
#include "registry/settings.h"

#include <QDir>
#include <QFile>

namespace {

QString parentOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

// A task kill that hangs must not hold the removal for ever.
const unsigned long taskKillWaitMs = 30000;

void endProgram(const QString &file)
{
    Platform::executeCommand(QStringLiteral("taskkill /im ") + file + QStringLiteral(" /f"),
                             taskKillWaitMs);
}

void endApplication()
{
    for (const QString &program :
         {ProductNames::applicationFile, ProductNames::legacyApplicationFile})
        endProgram(program);
}

} // namespace

UninstallThread::UninstallThread(SetupContext *window)
    : SetupWorker(window)
{
}

void UninstallThread::run()
{
    Platform::sleep(500);
    emitProgress(progress);
    if (window->versionComparison != PayloadNewer) {
        progressStep();
        Platform::sleep(1000);
        progressStep();
    }
    endApplication();
    if (window->serviceRecorded > 0)
        removeService();
    const QString productFolder = parentOf(window->installFolder);
    const bool upgrade = window->setupState == UpgradeRemoving;
    Platform::sleep(5000);
    const bool removed = !ProductFolder::isRemovable(productFolder, ProductFolder::programFiles())
        || removeProduct(productFolder, upgrade);
    Shortcuts::removeShortcuts();
    window->settings->RemoveAllSettings();
    progressStep();
    countUpTo100(100);
    window->setupState = !removed ? UninstallFailed : upgrade ? UpgradeRemoved : UninstallDone;
    emitProgress(progress);
}

void UninstallThread::removeService()
{
    const QString package =
        WindowsPath::backslashed(window->installFolder) + ProductNames::servicePackage;
    const QString commands[] = {
        QStringLiteral("SC.EXE STOP \"") + ProductNames::serviceName + QLatin1Char('"'),
        QStringLiteral("SC.EXE DELETE \"") + ProductNames::serviceName + QLatin1Char('"'),
        QStringLiteral("msiexec /x \"") + package + QStringLiteral("\" /quiet"),
    };
    for (const QString &command : commands) {
        Platform::runHiddenCommand(command.toUtf8());
        Platform::sleep(2000);
    }
    endProgram(ProductNames::serviceFile);
    Platform::sleep(2000);
}

// Only the product's own folder and what lies in it are ever deleted: the path
// comes from a record that an unprivileged user can write. The setup copy is
// tried again after the folder, whose walk may stop before it. True when all
// of it is gone, or is to go at the next restart.
bool UninstallThread::removeProduct(const QString &productFolder, bool upgrade)
{
    const QString setupCopy = productFolder + QLatin1Char('/') + ProductNames::setupFile;
    RemoveFile(setupCopy);
    QStringList leftovers = removeInstalledFolder(productFolder);
    if (QFile::exists(setupCopy) && RemoveFile(setupCopy))
        leftovers.removeOne(setupCopy);
    return deleteLeftovers(leftovers, upgrade);
}

// Started through the uninstall entry, the removal runs from the setup copy,
// which Windows keeps while it runs: it goes at the next restart, with the
// folders that hold it. Before an upgrade nothing may wait for a restart,
// which would delete what the installation then puts in its place.
bool UninstallThread::deleteLeftovers(const QStringList &leftovers, bool upgrade)
{
    if (upgrade)
        return leftovers.isEmpty();
    bool scheduled = true;
    for (const QString &path : leftovers)
        scheduled = Platform::deleteAtRestart(path) && scheduled;
    return scheduled;
}

bool UninstallThread::keepsService() const
{
    return window->serviceRecorded <= 0;
}

// The company folder goes only when nothing at all is left in it: a hidden
// entry there belongs to some other program. When the product folder stays
// until the restart, the company folder follows it then, and goes only if
// nothing else is in it by that time. What stays but the kept service, each
// folder after what it holds.
QStringList UninstallThread::removeInstalledFolder(const QString &productFolder)
{
    QStringList leftovers;
    if (keepsService())
        window->fileHelper->RemoveFolderKeepService(productFolder, &leftovers);
    else
        window->fileHelper->RemoveFolderTree(productFolder, &leftovers);
    const QString companyFolder = parentOf(productFolder);
    if (!QDir(companyFolder).rmdir(companyFolder) && leftovers.contains(productFolder))
        leftovers.append(companyFolder);
    return leftovers;
}
