#include "installthread.h"

#include "core/codehelper.h"
#include "core/filehelper.h"
#include "core/fileoperations.h"
#include "core/installercommand.h"
#include "core/installfolder.h"
#include "core/manifestrules.h"
#include "core/payloadfiles.h"
#include "core/productnames.h"
#include "core/setupcontext.h"
#include "core/setuplog.h"
#include "core/shortcuts.h"
#include "core/versiontext.h"
#include "platform/platform.h"
#include "registry/settings.h"

#include <QDir>
#include <QFileInfo>

InstallThread::InstallThread(SetupContext *window)
    : SetupWorker(window)
{
}

void InstallThread::run()
{
    if (!ArchiveIntact())
        return fail(false, QStringLiteral("the archive is damaged"));
    prepare();
    if (!createFolders())
        return fail(false, QStringLiteral("the install folder could not be made"));
    if (!copySetupProgram())
        return fail(false, QStringLiteral("the setup program could not be copied"));
    progressStep();
    if (!deployManifest(true, window->manifestRules))
        return fail(false, QStringLiteral("the payload could not be deployed"));
    progressStep();
    progressStep();
    Platform::sleep(10000);
    const QString folder = InstallFolder::windowsPath(window->installFolder);
    if (window->serviceRecorded > 0 && !reinstallService(folder))
        return fail(true, QStringLiteral("the service did not install"));
    progressStep();
    Platform::sleep(1000);
    if (!createShortcut())
        return fail(true, QStringLiteral("the desktop link could not be made"));
    if (!createStartMenuEntry())
        return fail(true, QStringLiteral("the Start-menu entry could not be made"));
    progressStep();
    progressStep();
    Platform::sleep(1000);
    if (!runRuntimeInstaller(folder))
        return fail(true, QStringLiteral("the runtime did not install"));
    progressStep();
    Platform::sleep(1000);
    window->settings->SetInstallState(InstallState::Finished);
    if (!window->settings->WriteSettings())
        return fail(true, QStringLiteral("the record could not be written"));
    // The commit point: the files, the record, the entry and the link are all
    // in place. What the run kept aside, an older version included, can go.
    if (!window->journal.commitPoint())
        return fail(true, QStringLiteral("the commit point could not be written"));
    if (!window->journal.commit())
        window->restartNeeded = true;
    SetupLog::write(QStringLiteral("installed"));
    countUpTo100(100);
    window->setupState = InstallDone;
    emitProgress(100);
}

void InstallThread::prepare()
{
    Platform::sleep(500);
    progress = 0;
    if (window->versionComparison != PayloadNewer)
        emitProgress(1);
    window->fileHelper->ParseManifest(window->manifestRules);
    Platform::sleep(500);
    progressStep();
    window->tempFolder = QDir::tempPath() + QLatin1Char('/');
    RemoveFile(window->tempFolder + ProductNames::setupFile);
    window->settings->SetInstallState(InstallState::Started);
    progressStep();
    Platform::sleep(500);
    removeShortcuts();
}

bool InstallThread::createFolders()
{
    return window->codeHelper->CreateFolders(&window->journal);
}

// Without the copy the uninstall entry would start nothing. Run from that
// copy (its record lost, say), the program is already in its place.
bool InstallThread::copySetupProgram()
{
    const QString target = QDir::toNativeSeparators(
        InstallFolder::path(window->installFolder, ProductNames::setupFile));
    const QString &running = window->setupProgram;
    if (PathExists(target) && QFileInfo(running) == QFileInfo(target))
        return true;
    if (FileStandsAt(target)) {
        keepEarlierSetupProgram(target);
        if (window->journal.moveAside(target).isEmpty())
            return false;
    }
    return window->journal.fileCreated(target, [&] { return CopyWritable(running, target); });
}

// The earlier setup program stays beside the new one, named after its
// recorded version; without a version that a file name can carry (anyone may
// write the record) there is no name to keep it under. A repair's earlier
// copy is of this very version.
void InstallThread::keepEarlierSetupProgram(const QString &target)
{
    if (window->versionComparison == SameVersion)
        return;
    const QString &version = window->settings->currentVersion;
    const QString kept = target + QLatin1Char('.') + version;
    if (VersionText::isPlain(version))
        window->journal.fileCreated(kept, [&] { return CopyWritable(target, kept); });
}

// Each installer has ended before the next starts. The removal may find
// nothing to remove; an installation without its service is none. Before an
// upgrade the older version's removal took its service down; a repair takes
// the one it finds down itself, saved first so that a failed or cut-off run
// puts it back, and only where its package is there to do so.
bool InstallThread::reinstallService(const QString &folder)
{
    const QString package = folder + ProductNames::servicePackage;
    const QString packageFile =
        InstallFolder::path(window->installFolder, ProductNames::servicePackage);
    bringServicePackage(packageFile);
    const bool repair = window->versionComparison != PayloadNewer;
    if (repair && !FileStandsAt(packageFile)) {
        SetupLog::write(QStringLiteral("the service stays as it is: its package is not at ")
                        + package);
        return true;
    }
    if (repair && !window->journal.serviceRemoved(package))
        return false;
    if (!window->journal.serviceInstalled(package))
        return false;
    InstallerCommand::run(InstallerCommand::forServicePackage(QStringLiteral("/x"), package));
    Platform::sleep(1000);
    return installed(
        InstallerCommand::run(InstallerCommand::forServicePackage(QStringLiteral("/i"), package)));
}

// The older version's package, which its removal kept, into the install folder.
void InstallThread::bringServicePackage(const QString &package)
{
    const QString &kept = window->servicePackageKept;
    if (!kept.isEmpty() && !PathExists(package))
        window->journal.fileCreated(package, [&] { return CopyWritable(kept, package); });
}

// The application needs its runtime: an installation whose runtime installer
// failed, or had not ended within the bound, is no installation.
bool InstallThread::runRuntimeInstaller(const QString &folder)
{
    return installed(InstallerCommand::run(QLatin1Char('"') + folder
                                           + ProductNames::runtimeInstaller
                                           + QStringLiteral("\" /quiet /norestart")));
}

// An installer busy elsewhere (1618) fails the run with its own code, which
// tells a deployment tool to try again later.
bool InstallThread::installed(int exitCode)
{
    if (InstallerCommand::asksForRestart(exitCode))
        window->restartNeeded = true;
    if (exitCode == InstallerCommand::ExitCode::AnotherInstallation)
        window->failure = RunOutcome::AnotherSetupRunning;
    return InstallerCommand::succeeded(exitCode);
}

// After the clean-up the window shows the failure with a button that ends the
// program, whichever step failed.
void InstallThread::fail(bool refreshTexts, const QString &reason)
{
    SetupLog::write(QStringLiteral("installation failed: ") + reason);
    window->setupState = InstallFailed;
    if (refreshTexts)
        window->requestStateTexts();
    else
        emitProgress(progress);
    rollbackInstall(window->manifestRules);
    window->requestStateView();
}

bool InstallThread::deployManifest(bool overwrite, const ManifestRules &rules)
{
    if (!journalDeployment(rules))
        return false;
    for (int rule = 0; rule < rules.sourceNames.size(); ++rule) {
        if (!deployRule(rule, overwrite, rules))
            return false;
        progressStep();
    }
    return true;
}

// The folders and files the rules make, journalled before the first of them.
bool InstallThread::journalDeployment(const ManifestRules &rules)
{
    QStringList folders;
    QStringList files;
    for (int rule = 0; rule < rules.sourceNames.size(); ++rule) {
        const QString target = ruleFolder(rule, rules);
        if (!rules.destinationFolders.at(rule).isEmpty())
            folders.append(target);
        for (const QString &name : PayloadFiles::names(rules, rule))
            files.append(target + QLatin1Char('/') + name);
    }
    return window->journal.willMake(folders, files);
}

QString InstallThread::ruleFolder(int rule, const ManifestRules &rules) const
{
    return InstallFolder::path(window->installDir, rules.destinationFolders.at(rule));
}

bool InstallThread::deployRule(int rule, bool overwrite, const ManifestRules &rules)
{
    const QString target = ruleFolder(rule, rules);
    if (!rules.destinationFolders.at(rule).isEmpty() && !window->journal.ensureFolder(target))
        return false;
    const bool replace = overwrite || PayloadFiles::isPatternRule(rules, rule);
    for (const QString &name : PayloadFiles::names(rules, rule)) {
        if (!window->fileHelper->CopyFromResource(name, rules.sourceFolders.at(rule), target,
                                                  replace))
            return false;
    }
    return true;
}

// The journal holds what the run made and replaced; the bar only paces the
// clean-up, one step a rule.
bool InstallThread::removeDeployedFiles(bool upward, const ManifestRules &rules)
{
    window->setupState = Uninstalling;
    const bool restored = window->journal.rollBack();
    for (int rule = 0; rule < rules.sourceNames.size(); ++rule) {
        emitProgress(upward ? progress + 1 : progress - 1);
        Platform::sleep(100);
    }
    return restored;
}

bool InstallThread::createShortcut()
{
    if (!window->desktopLinkWanted)
        return true;
    return Shortcuts::create(window->installDir, &window->journal);
}

bool InstallThread::createStartMenuEntry()
{
    if (!window->startMenuLinkWanted)
        return true;
    return Shortcuts::createStartMenuEntry(window->installDir, &window->journal);
}

void InstallThread::removeShortcuts()
{
    Shortcuts::removeShortcuts(&window->journal);
}

// Everything the run changed, an upgrade's removal of the older version
// included, is put back as it was.
void InstallThread::rollbackInstall(const ManifestRules &rules)
{
    Platform::sleep(1000);
    stepDown();
    removeDeployedFiles(false, rules);
    window->setupState = InstallFailed;
    Platform::sleep(300);
    stepDown();
    Platform::sleep(300);
    stepDown();
    Platform::sleep(300);
    stepDown();
    stepDown();
    Platform::sleep(300);
    stepDown();
    Platform::sleep(300);
    stepDown();
    stepDown();
    Platform::sleep(1000);
    stepDown();
    while (progress > 0) {
        emitProgress(progress - 1);
        Platform::sleep(200);
    }
}
