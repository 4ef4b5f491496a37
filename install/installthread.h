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
    bool removeDeployedFiles(bool upward, const ManifestRules &rules);
    bool createShortcut();
    void removeShortcuts();
    void rollbackInstall(const ManifestRules &rules);

protected:
    void run() override;

private:
    void prepare();
    void copySetupProgram();
    void reinstallService(const QString &folder);
    void runRuntimeInstaller(const QString &folder);
    void fail(bool refreshTexts);
    bool deployRule(int rule, bool overwrite, const ManifestRules &rules);
    void removeDeployedFile(int rule, const ManifestRules &rules);
    bool installFolderIsRemovable() const;
};
