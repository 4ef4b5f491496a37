#pragma once

#include <QObject>
#include <QString>

class SetupContext;

// The record's "isInstalled" value. Readers tell only 0 from the rest; a
// finished installation writes 3, which records already written carry.
namespace InstallState {
enum : int { None = 0, Started = 1, Finished = 3 };
}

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
    // False when a value of the record or the entry did not reach the registry.
    bool WriteSettings();
    void DeleteSettingsKey(const QString &company, const QString &product, bool machineScope);
    void RemoveSettings();
    void RemoveAllSettings();
    bool WriteUninstallEntry();
    void RemoveUninstallEntries();

    QString currentVersion;
    QString currentServiceVersion;
    QString savedCulture;
    int installedState = 0;

private:
    SetupContext *window;
    int installStateToWrite = 0;
};
