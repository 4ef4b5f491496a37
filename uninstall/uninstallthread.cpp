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
    // Any program of the product's holds its folder, not only the
    // application; the service is stopped through the service manager
    // first, and only where it goes: one that stays keeps running.
    const bool allEnded =
        !ours || Platform::endProgramsRunningFrom(productFolder, ProductNames::serviceFile);
    QString blocker =
        upgrade && ours ? upgradeBlocker(productFolder, programFiles, allEnded) : QString();
    const bool serviceGoes = window->serviceRecorded > 0 && blocker.isEmpty();
    if (serviceGoes) {
        stopService();
        if (ours)
            Platform::endProgramsRunningFrom(productFolder);
    }
    if (blocker.isEmpty() && upgrade && ours)
        blocker = setAsideBlocker(productFolder);
    if (!blocker.isEmpty()) {
        SetupLog::write(QStringLiteral("the upgrade cannot go on, nothing was changed: ")
                        + blocker);
        window->failure = RunOutcome::UpgradeBlocked;
        if (serviceGoes)
            startService();
    }
    if (serviceGoes && blocker.isEmpty())
        removeService(productFolder, ProductFolder::mayNameInCommand(productFolder, programFiles));
    Platform::sleep(5000);
    // Before an upgrade nothing of the older version is deleted until the new
    // one is complete; a plain removal goes on from its commit point to its
    // end, whatever cuts it off.
    const bool removed = blocker.isEmpty()
        && (upgrade ? (!ours || moveAside(productFolder)) && removeRecordAndLinks()
                    : removePlainly(ours ? productFolder : QString()));
    progressStep();
    countUpTo100(100);
    // Before an upgrade the installation decides what happens to the older
    // version, unless its removal failed: then its service and links are put
    // back, as they are when a plain removal fails before its commit point.
    if (!removed)
        window->journal.rollBack();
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
    serviceCommand(QStringLiteral("DELETE"));
    if (journaled)
        InstallerCommand::run(InstallerCommand::forServicePackage(QStringLiteral("/x"), package));
    Platform::sleep(2000);
    endProgram(ProductNames::serviceFile);
    Platform::sleep(2000);
}

void UninstallThread::stopService()
{
    serviceCommand(QStringLiteral("STOP"));
}

// An upgrade that cannot go on leaves the service as it found it.
void UninstallThread::startService()
{
    serviceCommand(QStringLiteral("START"));
}

void UninstallThread::serviceCommand(const QString &verb)
{
    const QString command = QStringLiteral("SC.EXE ") + verb + QStringLiteral(" \"")
        + ProductNames::serviceName + QLatin1Char('"');
    const bool started = Platform::runHiddenCommand(command.toUtf8()) == 0;
    SetupLog::write((started ? QStringLiteral("started ") : QStringLiteral("could not start "))
                    + command);
    Platform::sleep(2000);
}

// Before an upgrade the record, the entry and the links go with the older
// version, and come back with it when the installation fails.
bool UninstallThread::removeRecordAndLinks()
{
    Shortcuts::removeShortcuts(&window->journal);
    return window->settings->RemoveAllSettings();
}

// What the removal deletes is planned in the journal, and carried out from
// there as a start that finds the plan cut off carries it out. Nothing of a
// folder that is not the product's own is deleted.
bool UninstallThread::removePlainly(const QString &productFolder)
{
    return planRemoval(productFolder) && carryOutRemoval();
}

bool UninstallThread::planRemoval(const QString &productFolder)
{
    RemovalPlan plan {
        productFolder, keepsService(), {}, Settings::everyRecordKey(), Settings::everyEntryKey()};
    for (const QString &link : Shortcuts::linkFiles(Platform::isSystemAccount())) {
        if (!Shortcuts::savable(link).isEmpty())
            plan.links.append(link);
    }
    return window->journal.removalPlanned(plan);
}

bool UninstallThread::carryOutRemoval()
{
    const RemovalStep::Outcome outcome = window->journal.carryForward();
    window->restartNeeded = window->restartNeeded || outcome == RemovalStep::Outcome::AtRestart;
    return outcome != RemovalStep::Outcome::Failed;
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
// program that could not be ended, or too little room for the new version
// beside the older one. Empty when nothing does.
QString UninstallThread::upgradeBlocker(const QString &productFolder, const QString &programFiles,
                                        bool allEnded)
{
    if (!allEnded)
        return QStringLiteral("a program running from ") + productFolder
            + QStringLiteral(" could not be ended");
    // The new version, the setup copy with the earlier one kept beside it, and the journal.
    const qint64 needed = FolderSize(QStringLiteral(":/"))
        + 2 * QFileInfo(window->setupProgram).size()
        + Journal::roomFor(FileCount(QStringLiteral(":/")));
    const qint64 free = Platform::freeSpace(programFiles);
    if (free >= 0 && free < needed)
        return QStringLiteral("the volume has %1 bytes free, the new version needs %2")
            .arg(free)
            .arg(needed);
    return QString();
}

// Once the service is stopped, a folder that cannot be set aside whole (a
// file in it is in use) keeps the upgrade from finishing.
QString UninstallThread::setAsideBlocker(const QString &productFolder)
{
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

bool UninstallThread::keepsService() const
{
    return window->serviceRecorded <= 0;
}
