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
#include <QFileInfo>

namespace {

QString parentOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

// Hidden and system entries do not count; a folder whose one entry is another
// program's must stay.
bool holdsOnly(const QString &folder, const QString &entry)
{
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    return entries.size() == 1
        && entries.first().compare(QFileInfo(entry).fileName(), Qt::CaseInsensitive) == 0;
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
    const QString folder = removeInstalledFolder(productFolder);
    if (QFile::exists(setupCopy))
        RemoveFile(setupCopy);
    return deleteLeftovers(folder, upgrade);
}

// Started through the uninstall entry, the removal runs from the setup copy,
// which Windows keeps while it runs: it goes at the next restart, with the
// folders that hold it. Before an upgrade nothing may wait for a restart,
// which would delete what the installation then puts in its place.
bool UninstallThread::deleteLeftovers(const QString &folder, bool upgrade)
{
    QStringList leftovers;
    collectLeftovers(folder, &leftovers);
    if (upgrade)
        return leftovers.isEmpty();
    bool scheduled = true;
    for (const QString &path : qAsConst(leftovers))
        scheduled = Platform::deleteAtRestart(path) && scheduled;
    return scheduled;
}

// A folder comes after what it holds. The service executable that a plain
// removal keeps is no leftover, nor are the folders holding it; true when the
// folder holds it.
bool UninstallThread::collectLeftovers(const QString &folder, QStringList *leftovers) const
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::NoDotAndDotDot | QDir::System | QDir::Hidden | QDir::AllDirs | QDir::Files);
    bool holdsKept = false;
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !ProductFolder::isLinked(entry))
            holdsKept = collectLeftovers(entry.absoluteFilePath(), leftovers) || holdsKept;
        else if (keepsService() && entry.absoluteFilePath().contains(ProductNames::serviceFile))
            holdsKept = true;
        else
            leftovers->append(entry.absoluteFilePath());
    }
    if (!holdsKept && QFileInfo::exists(folder))
        leftovers->append(folder);
    return holdsKept;
}

bool UninstallThread::keepsService() const
{
    return window->serviceRecorded <= 0;
}

// The company folder goes with the product folder when nothing else is in it.
QString UninstallThread::removeInstalledFolder(const QString &productFolder)
{
    const QString programFiles = ProductFolder::programFiles();
    const QString companyFolder = parentOf(productFolder);
    const QString folder = holdsOnly(companyFolder, productFolder)
            && ProductFolder::isRemovableCompanyFolder(companyFolder, programFiles)
        ? companyFolder
        : productFolder;
    if (keepsService())
        window->fileHelper->RemoveFolderKeepService(folder);
    else
        window->fileHelper->RemoveFolderTree(folder);
    return folder;
}
