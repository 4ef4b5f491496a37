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
    const bool upgrade = window->setupState == UpgradeRemoving;
    if (upgrade && !ArchiveIntact())
        return refuseDamagedSetup();
    endApplication();
    // The folder comes from a record that an unprivileged user can write.
    const QString productFolder = parentOf(window->installFolder);
    const QString programFiles = ProductFolder::programFiles();
    const bool ours = ProductFolder::isRemovable(productFolder, programFiles);
    // Any program of the product's holds its folder, not only the application.
    const bool allEnded = !ours || Platform::endProgramsRunningFrom(productFolder);
    const QString blocker =
        upgrade && ours ? upgradeBlocker(productFolder, programFiles, allEnded) : QString();
    if (!blocker.isEmpty()) {
        SetupLog::write(QStringLiteral("the upgrade cannot go on, nothing was changed: ")
                        + blocker);
        window->failure = RunOutcome::UpgradeBlocked;
    }
    if (window->serviceRecorded > 0 && blocker.isEmpty())
        removeService(productFolder, ProductFolder::mayNameInCommand(productFolder, programFiles));
    Platform::sleep(5000);
    // Before an upgrade nothing of the older version is deleted until the new
    // one is complete; a plain removal goes on from its first deletion, whatever cuts it off.
    const bool removed = blocker.isEmpty()
        && (!ours
            || (upgrade ? moveAside(productFolder)
                        : window->journal.commitPoint() && removeProduct(productFolder)));
    // While anything of the product stays for good, its record, its entry in
    // Windows' list, the setup copy that the entry starts and the link stay
    // too, so that the removal can be tried again.
    if (removed) {
        Shortcuts::removeShortcuts(&window->journal);
        window->settings->RemoveAllSettings();
    } else if (!upgrade) {
        keepRemovable(productFolder);
    }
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

// A setup whose archive is damaged could not install what it removed: it
// fails as the installation would, before anything of the older version changes.
void UninstallThread::refuseDamagedSetup()
{
    SetupLog::write(
        QStringLiteral("the upgrade cannot go on, nothing was changed: the archive is damaged"));
    countUpTo100(100);
    window->setupState = InstallFailed;
    emitProgress(progress);
}

// The package removal names the install folder, and only one that the
// guard accepts; the service goes back with the older version when the
// installation fails.
void UninstallThread::removeService(const QString &productFolder, bool namedSafely)
{
    const QString package = InstallFolder::windowsPath(productFolder, ProductNames::servicePackage);
    // Journaled before the service stops: its package puts it back.
    const bool journaled = namedSafely && window->journal.serviceRemoved(package);
    for (const QString &command :
         {QStringLiteral("SC.EXE STOP \"") + ProductNames::serviceName + QLatin1Char('"'),
          QStringLiteral("SC.EXE DELETE \"") + ProductNames::serviceName + QLatin1Char('"')}) {
        const bool started = Platform::runHiddenCommand(command.toUtf8()) == 0;
        SetupLog::write((started ? QStringLiteral("started ") : QStringLiteral("could not start "))
                        + command);
        Platform::sleep(2000);
    }
    if (journaled)
        InstallerCommand::run(InstallerCommand::forServicePackage(QStringLiteral("/x"), package));
    Platform::sleep(2000);
    endProgram(ProductNames::serviceFile);
    Platform::sleep(2000);
}

// Before an upgrade the older version is kept whole beside its place until
// the new one is complete; its service package goes to the installation from
// there. Where it cannot be moved (a file in use), the removal fails and
// nothing of it is deleted.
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
    journal.companyFolderLeft(parentOf(productFolder), aside);
    return true;
}

// What keeps an upgrade from finishing, found before it changes anything: a
// program that could not be ended, too little room for the new version
// beside the older one, or a folder that cannot be set aside whole. Empty
// when nothing does.
QString UninstallThread::upgradeBlocker(const QString &productFolder, const QString &programFiles,
                                        bool allEnded)
{
    if (!allEnded)
        return QStringLiteral("a program running from ") + productFolder
            + QStringLiteral(" could not be ended");
    const qint64 needed = FolderSize(QStringLiteral(":/"));
    const qint64 free = Platform::freeSpace(programFiles);
    if (free >= 0 && free < needed)
        return QStringLiteral("the volume has %1 bytes free, the new version needs %2")
            .arg(free)
            .arg(needed);
    // Set aside and back at once: the journal puts it back if the run is cut off in between.
    const QString aside = window->journal.moveAside(productFolder);
    if (aside.isEmpty() || !MoveEntry(aside, productFolder))
        return productFolder + QStringLiteral(" cannot be set aside whole: a file in it is in use");
    return QString();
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
bool UninstallThread::removeProduct(const QString &productFolder)
{
    const QString setupCopy = productFolder + QLatin1Char('/') + ProductNames::setupFile;
    RemoveFile(setupCopy);
    QStringList leftovers = removeInstalledFolder(productFolder);
    if (QFile::exists(setupCopy) && RemoveFile(setupCopy))
        leftovers.removeOne(setupCopy);
    return deleteLeftovers(leftovers);
}

// Started through the uninstall entry, the removal runs from the setup copy,
// which Windows keeps while it runs: it goes at the next restart, with the
// folders that hold it. A file is first given a name that no installation
// uses, so that an installation before the restart keeps its own files.
// When something stays for good, the setup copy gets its name back: the
// entry that stays starts it, and the restart finds nothing under the other.
bool UninstallThread::deleteLeftovers(const QStringList &leftovers)
{
    bool scheduled = true;
    QString setupCopyWaiting;
    QString setupCopy;
    for (const QString &path : leftovers) {
        const QString waiting = deleteAtRestart(path);
        SetupLog::write((!waiting.isEmpty() ? QStringLiteral("left for the restart: ")
                                            : QStringLiteral("could not remove: "))
                        + path);
        scheduled = !waiting.isEmpty() && scheduled;
        if (QFileInfo(path).fileName() == ProductNames::setupFile) {
            setupCopy = path;
            setupCopyWaiting = waiting;
        }
    }
    if (!scheduled && !setupCopyWaiting.isEmpty())
        MoveEntry(setupCopyWaiting, setupCopy);
    window->restartNeeded = window->restartNeeded || (scheduled && !leftovers.isEmpty());
    return scheduled;
}

// A file that cannot be scheduled keeps its name, which its record and entry
// name. The name it waits under; empty when it cannot wait.
QString UninstallThread::deleteAtRestart(const QString &path)
{
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        return Platform::deleteAtRestart(path) ? path : QString();
    const QString unused = UnusedNameBeside(path);
    if (!MoveEntry(path, unused))
        return QString();
    if (Platform::deleteAtRestart(unused))
        return unused;
    MoveEntry(unused, path);
    return QString();
}

// The setup copy goes first, as the folder that holds it; when the removal
// fails after that, the running setup takes its place again.
void UninstallThread::keepRemovable(const QString &productFolder)
{
    const QString setupCopy = productFolder + QLatin1Char('/') + ProductNames::setupFile;
    if (!FileStandsAt(setupCopy) && CopyWritable(window->setupProgram, setupCopy))
        SetupLog::write(QStringLiteral("put the setup copy back: ") + setupCopy);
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
    FileHelper *files = window->fileHelper;
    if (keepsService())
        files->RemoveFolderKeepService(productFolder, &leftovers);
    else
        files->RemoveFolderTree(productFolder, &leftovers);
    const QString companyFolder = parentOf(productFolder);
    if (!Platform::removeEmptyFolder(companyFolder) && leftovers.contains(productFolder))
        leftovers.append(companyFolder);
    return leftovers;
}
