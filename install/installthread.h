/*
 * Runs the installation on its own thread as a fixed sequence of steps that share the window's
 * journal and state. The first step to report failure ends the sequence through fail, which rolls
 * the journal back. Only after the commit point is the state set to done.
 */
#pragma once

#include "core/setupworker.h"

struct ManifestRules;

// The install worker: install folder, setup copy, payload, shortcut, runtime
// installer and the installation record.
class InstallThread : public SetupWorker
{
    Q_OBJECT

public:
    explicit InstallThread(SetupContext *window);

    bool deployManifest(bool overwrite, const ManifestRules &rules);
    // upward only sets which way the bar moves.
    bool removeDeployedFiles(bool upward, const ManifestRules &rules);
    bool createShortcut();
    bool createStartMenuEntry();
    void removeShortcuts();
    void rollbackInstall(const ManifestRules &rules);

protected:
    void run() override;

private:
    void prepare();
    bool createFolders();
    bool copySetupProgram();
    void keepEarlierSetupProgram(const QString &target);
    // Also true when a repair finds no package and leaves the service alone.
    bool reinstallService(const QString &folder);
    void bringServicePackage(const QString &package);
    bool runRuntimeInstaller(const QString &folder);
    bool installed(int exitCode);
    void fail(bool refreshTexts, const QString &reason);
    bool journalDeployment(const ManifestRules &rules);
    QString ruleFolder(int rule, const ManifestRules &rules) const;
    bool deployRule(int rule, bool overwrite, const ManifestRules &rules);
};
