#pragma once

#include "core/setupworker.h"

#include <QStringList>
#include <QVector>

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
    bool copySetupProgram();
    void reinstallService(const QString &folder);
    void runRuntimeInstaller(const QString &folder);
    void fail(bool refreshTexts);
    bool deployRule(int rule, bool overwrite, const ManifestRules &rules);
    bool copyOut(int rule, const QString &name, const QString &sourceFolder, const QString &target,
                 bool overwrite);
    void removeCreatedFolders();
    bool installFolderIsRemovable() const;

    // What this run made, so that a failed run removes exactly that: the files
    // of each rule by their archive names, the setup copy, and the folders that
    // did not exist before.
    QVector<QStringList> deployedFiles;
    QString copiedSetupProgram;
    QStringList createdFolders;
    bool recordWritten = false;
};
