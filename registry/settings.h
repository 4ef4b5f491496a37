#pragma once

#include <QObject>
#include <QString>

class SetupContext;

// The record of an installation in the registry and the entry in the list of
// installed programs.
class Settings : public QObject
{
    Q_OBJECT

public:
    explicit Settings(SetupContext *window);

    void SetInstallState(int state);
    bool ReadLegacySettings();
    void ReadSettings();
    void WriteSettings();
    void DeleteSettingsKey(const QString &company, const QString &product, bool machineScope);
    void RemoveSettings();
    void RemoveAllSettings();
    void WriteUninstallEntry();
    void RemoveUninstallEntries();

    QString currentVersion;
    QString currentServiceVersion;
    QString savedCulture;
    int installedState = 0;

private:
    SetupContext *window;
    int installStateToWrite = 0;
};
