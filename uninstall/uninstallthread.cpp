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
    Platform::sleep(5000);
    if (ProductFolder::isRemovable(productFolder, ProductFolder::programFiles()))
        removeProduct(productFolder);
    Shortcuts::removeShortcuts();
    window->settings->RemoveAllSettings();
    progressStep();
    countUpTo100(100);
    window->setupState = window->setupState == UpgradeRemoving ? UpgradeRemoved : UninstallDone;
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
// tried again after the folder, whose walk may stop before it.
void UninstallThread::removeProduct(const QString &productFolder)
{
    const QString setupCopy = productFolder + QLatin1Char('/') + ProductNames::setupFile;
    RemoveFile(setupCopy);
    removeInstalledFolder(productFolder);
    if (QFile::exists(setupCopy))
        QFile::remove(setupCopy);
}

// The company folder goes with the product folder when nothing else is in it.
void UninstallThread::removeInstalledFolder(const QString &productFolder)
{
    const QString programFiles = ProductFolder::programFiles();
    const QString companyFolder = parentOf(productFolder);
    const QString folder = holdsOnly(companyFolder, productFolder)
            && ProductFolder::isRemovableCompanyFolder(companyFolder, programFiles)
        ? companyFolder
        : productFolder;
    if (window->serviceRecorded > 0)
        window->fileHelper->RemoveFolderTree(folder);
    else
        window->fileHelper->RemoveFolderKeepService(folder);
}
