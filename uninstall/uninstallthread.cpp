#include "uninstallthread.h"

#include "core/filehelper.h"
#include "core/fileoperations.h"
#include "core/installercommand.h"
#include "core/installfolder.h"
#include "core/productfolder.h"
#include "core/productnames.h"
#include "core/setupcontext.h"
#include "core/setuplog.h"
#include "core/shortcuts.h"
#include "platform/platform.h"
#include "registry/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QString parentOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

// A task kill that hangs must not hold the removal for ever.
const unsigned long taskKillWaitMs = 30000;

void endProgram(const QString &file)
{
    const QString command = QStringLiteral("taskkill /im ") + file + QStringLiteral(" /f");
    const int exitCode = Platform::executeCommand(command, taskKillWaitMs);
    SetupLog::write(QStringLiteral("ran %1: exit code %2").arg(command).arg(exitCode));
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
    // The folder comes from a record that an unprivileged user can write.
    const QString productFolder = parentOf(window->installFolder);
    const QString programFiles = ProductFolder::programFiles();
    if (window->serviceRecorded > 0)
        removeService(productFolder, ProductFolder::mayNameInCommand(productFolder, programFiles));
    const bool upgrade = window->setupState == UpgradeRemoving;
    Platform::sleep(5000);
    const bool removed = !ProductFolder::isRemovable(productFolder, programFiles)
        || (upgrade && moveAside(productFolder)) || removeProduct(productFolder, upgrade);
    Shortcuts::removeShortcuts(&window->journal);
    // While anything of the product stays for good, its record and its entry
    // in Windows' list stay too, so that the removal can be tried again.
    if (removed)
        window->settings->RemoveAllSettings();
    progressStep();
    countUpTo100(100);
    // Before an upgrade the installation decides what happens to the older
    // version, unless its removal failed: then its service and links are put
    // back. A plain removal has nothing to put back.
    if (upgrade && !removed)
        window->journal.rollBack();
    else if (!upgrade)
        window->journal.commit();
    SetupLog::write(removed ? QStringLiteral("removed") : QStringLiteral("removal failed"));
    window->setupState = !removed ? UninstallFailed : upgrade ? UpgradeRemoved : UninstallDone;
    emitProgress(progress);
}

// The package removal names the install folder, and only one that the
// guard accepts; the service goes back with the older version when the
// installation fails.
void UninstallThread::removeService(const QString &productFolder, bool namedSafely)
{
    const QString package = InstallFolder::windowsPath(productFolder, ProductNames::servicePackage);
    for (const QString &command :
         {QStringLiteral("SC.EXE STOP \"") + ProductNames::serviceName + QLatin1Char('"'),
          QStringLiteral("SC.EXE DELETE \"") + ProductNames::serviceName + QLatin1Char('"')}) {
        const bool started = Platform::runHiddenCommand(command.toUtf8()) == 0;
        SetupLog::write((started ? QStringLiteral("started ") : QStringLiteral("could not start "))
                        + command);
        Platform::sleep(2000);
    }
    if (namedSafely) {
        InstallerCommand::run(InstallerCommand::forServicePackage(QStringLiteral("/x"), package));
        window->journal.record(QStringLiteral("removed the service"), [package] {
            InstallerCommand::run(
                InstallerCommand::forServicePackage(QStringLiteral("/i"), package));
            return true;
        });
    }
    Platform::sleep(2000);
    endProgram(ProductNames::serviceFile);
    Platform::sleep(2000);
}

// Before an upgrade the older version is kept whole beside its place until
// the new one is complete; its service package goes to the installation from
// there. Where it cannot be moved (a file in use), it is removed as in a
// plain removal.
bool UninstallThread::moveAside(const QString &productFolder)
{
    Journal &journal = window->journal;
    const QString aside = journal.moveAside(productFolder);
    if (aside.isEmpty())
        return false;
    if (keepsService())
        keepServiceInPlace(aside, productFolder);
    else
        window->servicePackageKept = aside + QLatin1Char('/') + ProductNames::servicePackage;
    const QString companyFolder = parentOf(productFolder);
    journal.record(
        QStringLiteral("left ") + companyFolder, [] { return true; },
        [companyFolder, aside] {
            if (QDir(companyFolder).rmdir(companyFolder) || !PathExists(aside))
                return true;
            Platform::deleteAtRestart(companyFolder);
            return false;
        });
    return true;
}

// A service that no record names stays where it is, as a plain removal
// leaves it.
void UninstallThread::keepServiceInPlace(const QString &aside, const QString &productFolder)
{
    QDirIterator files(aside, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (!file.contains(ProductNames::serviceFile))
            continue;
        const QString original = productFolder + file.mid(aside.size());
        window->journal.ensureFolder(QFileInfo(original).path());
        window->journal.move(file, original);
    }
}

// Only the product's own folder and what lies in it are ever deleted. The
// setup copy is tried again after the folder, whose walk may stop before it.
// True when all of it is gone, or is to go at the next restart.
bool UninstallThread::removeProduct(const QString &productFolder, bool upgrade)
{
    const QString setupCopy = productFolder + QLatin1Char('/') + ProductNames::setupFile;
    RemoveFile(setupCopy);
    QStringList leftovers = removeInstalledFolder(productFolder, upgrade);
    if (QFile::exists(setupCopy) && RemoveFile(setupCopy))
        leftovers.removeOne(setupCopy);
    return deleteLeftovers(leftovers, upgrade);
}

// Started through the uninstall entry, the removal runs from the setup copy,
// which Windows keeps while it runs: it goes at the next restart, with the
// folders that hold it. A file is first given a name that no installation
// uses, so that an installation before the restart keeps its own files.
// Before an upgrade nothing may wait for a restart.
bool UninstallThread::deleteLeftovers(const QStringList &leftovers, bool upgrade)
{
    if (upgrade)
        return leftovers.isEmpty();
    bool scheduled = true;
    for (const QString &path : leftovers) {
        const bool waits = deleteAtRestart(path);
        SetupLog::write((waits ? QStringLiteral("left for the restart: ")
                               : QStringLiteral("could not remove: "))
                        + path);
        scheduled = waits && scheduled;
    }
    window->restartNeeded = window->restartNeeded || (scheduled && !leftovers.isEmpty());
    return scheduled;
}

// A file that cannot be scheduled keeps its name, which its record and entry
// name.
bool UninstallThread::deleteAtRestart(const QString &path)
{
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        return Platform::deleteAtRestart(path);
    const QString unused = UnusedNameBeside(path);
    if (!MoveEntry(path, unused))
        return false;
    if (Platform::deleteAtRestart(unused))
        return true;
    MoveEntry(unused, path);
    return false;
}

bool UninstallThread::keepsService() const
{
    return window->serviceRecorded <= 0;
}

// The company folder goes only when nothing at all is left in it: a hidden
// entry there belongs to some other program. When the product folder stays
// until the restart, the company folder follows it then, and goes only if
// nothing else is in it by that time. What stays but the kept service, each
// folder after what it holds. An upgrade keeps the service package for the
// installation to install the service from again.
QStringList UninstallThread::removeInstalledFolder(const QString &productFolder, bool upgrade)
{
    QStringList leftovers;
    FileHelper *files = window->fileHelper;
    if (keepsService())
        files->RemoveFolderKeepService(productFolder, &leftovers);
    else if (upgrade)
        files->RemoveFolderKeepServicePackage(productFolder, &leftovers);
    else
        files->RemoveFolderTree(productFolder, &leftovers);
    if (upgrade && !keepsService())
        window->servicePackageKept =
            productFolder + QLatin1Char('/') + ProductNames::servicePackage;
    const QString companyFolder = parentOf(productFolder);
    if (!QDir(companyFolder).rmdir(companyFolder) && leftovers.contains(productFolder))
        leftovers.append(companyFolder);
    return leftovers;
}
