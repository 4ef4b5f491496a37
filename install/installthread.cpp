#include "installthread.h"

#include "core/codehelper.h"
#include "core/filehelper.h"
#include "core/fileoperations.h"
#include "core/manifestrules.h"
#include "core/productfolder.h"
#include "core/productnames.h"
#include "core/setupcontext.h"
#include "core/shortcuts.h"
#include "core/windowspath.h"
#include "platform/platform.h"
#include "registry/settings.h"

#include <QCoreApplication>
#include <QDir>

namespace {

bool isPatternRule(const QString &sourceName)
{
    return sourceName.startsWith(QLatin1Char('*'));
}

} // namespace

InstallThread::InstallThread(SetupContext *window)
    : SetupWorker(window)
{
}

void InstallThread::run()
{
    prepare();
    if (!window->codeHelper->CreateFolders(&createdFolders) || !copySetupProgram())
        return fail(false);
    progressStep();
    if (!deployManifest(true, window->manifestRules))
        return fail(false);
    progressStep();
    progressStep();
    Platform::sleep(10000);
    const QString folder = WindowsPath::backslashed(window->installFolder);
    if (window->serviceRecorded > 0)
        reinstallService(folder);
    progressStep();
    Platform::sleep(1000);
    if (!createShortcut())
        return fail(true);
    progressStep();
    progressStep();
    Platform::sleep(1000);
    runRuntimeInstaller(folder);
    progressStep();
    Platform::sleep(1000);
    window->settings->SetInstallState(InstallState::Finished);
    recordWritten = true;
    if (!window->settings->WriteSettings())
        return fail(true);
    countUpTo100(100);
    window->setupState = InstallDone;
    emitProgress(100);
}

void InstallThread::prepare()
{
    Platform::sleep(500);
    progress = 0;
    deployedFiles.clear();
    copiedSetupProgram.clear();
    createdFolders.clear();
    recordWritten = false;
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

// The earlier setup program stays beside the new one, named after its
// recorded version; without one there is no name to keep it under.
// Without the copy the uninstall entry would start nothing.
bool InstallThread::copySetupProgram()
{
    const QString target =
        QDir::toNativeSeparators(window->installFolder + ProductNames::setupFile);
    const QString &version = window->settings->currentVersion;
    if (PathExists(target)) {
        if (!version.isEmpty())
            CopyWritable(target, target + QLatin1Char('.') + version);
        RemoveFile(target);
    }
    if (!CopyWritable(QCoreApplication::applicationFilePath(), target))
        return false;
    copiedSetupProgram = target;
    return true;
}

void InstallThread::reinstallService(const QString &folder)
{
    const QString package = folder + ProductNames::servicePackage;
    Platform::runHiddenCommand(
        (QStringLiteral("msiexec /x \"") + package + QStringLiteral("\" /quiet")).toUtf8());
    Platform::sleep(1000);
    Platform::runHiddenCommand(
        (QStringLiteral("msiexec /i \"") + package + QStringLiteral("\" /quiet")).toUtf8());
}

void InstallThread::runRuntimeInstaller(const QString &folder)
{
    Platform::runHiddenCommand((QLatin1Char('"') + folder + ProductNames::runtimeInstaller
                                + QStringLiteral("\" /quiet /norestart"))
                                   .toUtf8());
}

// After the clean-up the window shows the failure with a button that ends the
// program, whichever step failed.
void InstallThread::fail(bool refreshTexts)
{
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
    deployedFiles = QVector<QStringList>(rules.sourceNames.size());
    for (int rule = 0; rule < rules.sourceNames.size(); ++rule) {
        if (!deployRule(rule, overwrite, rules))
            return false;
        progressStep();
    }
    return true;
}

bool InstallThread::deployRule(int rule, bool overwrite, const ManifestRules &rules)
{
    const QString &destinationFolder = rules.destinationFolders.at(rule);
    const QString target = destinationFolder.isEmpty()
        ? window->installDir
        : window->installDir + QLatin1Char('/') + destinationFolder;
    if (!destinationFolder.isEmpty() && !EnsureFolder(target, &createdFolders))
        return false;
    const QString &sourceFolder = rules.sourceFolders.at(rule);
    if (!isPatternRule(rules.sourceNames.at(rule)))
        return copyOut(rule, rules.destinationNames.at(rule), sourceFolder, target, overwrite);
    QDir archiveFolder(QStringLiteral(":/") + sourceFolder);
    archiveFolder.setNameFilters({rules.sourceNames.at(rule)});
    archiveFolder.setFilter(QDir::Files);
    for (const QString &name : archiveFolder.entryList()) {
        if (!copyOut(rule, name, sourceFolder, target, true))
            return false;
    }
    return true;
}

bool InstallThread::copyOut(int rule, const QString &name, const QString &sourceFolder,
                            const QString &target, bool overwrite)
{
    if (!window->fileHelper->CopyFromResource(name, sourceFolder, target, overwrite))
        return false;
    deployedFiles[rule].append(target + QLatin1Char('/') + name);
    return true;
}

bool InstallThread::removeDeployedFiles(bool upward, const ManifestRules &rules)
{
    window->setupState = Uninstalling;
    const bool mayDelete = installFolderIsRemovable();
    for (int rule = 0; rule < rules.sourceNames.size(); ++rule) {
        emitProgress(upward ? progress + 1 : progress - 1);
        if (mayDelete && rule < deployedFiles.size()) {
            for (const QString &file : qAsConst(deployedFiles.at(rule)))
                RemoveFile(file);
        }
        Platform::sleep(100);
    }
    return true;
}

// Innermost first; a folder that holds anything else stays.
void InstallThread::removeCreatedFolders()
{
    for (auto folder = createdFolders.crbegin(); folder != createdFolders.crend(); ++folder)
        QDir().rmdir(*folder);
}

// The clean-up deletes only inside the product's own folder: after a failure
// to make it, the install folder is still whatever the record said.
bool InstallThread::installFolderIsRemovable() const
{
    return ProductFolder::isRemovable(window->installFolder, ProductFolder::programFiles());
}

bool InstallThread::createShortcut()
{
    return Shortcuts::create(window->installDir);
}

void InstallThread::removeShortcuts()
{
    Shortcuts::removeShortcuts();
}

void InstallThread::rollbackInstall(const ManifestRules &rules)
{
    Platform::sleep(1000);
    stepDown();
    removeDeployedFiles(false, rules);
    window->setupState = InstallFailed;
    // The application went with its rule's files.
    Platform::sleep(300);
    stepDown();
    Platform::sleep(300);
    stepDown();
    if (!copiedSetupProgram.isEmpty())
        RemoveFile(copiedSetupProgram);
    removeCreatedFolders();
    Shortcuts::removeShortcuts();
    Platform::sleep(300);
    stepDown();
    stepDown();
    // An upgrade keeps the older version's record, unless this run began to
    // write its own over it.
    if (!window->payloadNewer || recordWritten)
        window->settings->RemoveSettings();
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
