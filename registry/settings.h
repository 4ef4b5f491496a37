#pragma once

#include "core/savedkey.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QVector>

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
    void RemoveAllSettings();
    bool WriteUninstallEntry();
    // The entry in Windows' list names the recorded version (or the system has no list).
    bool UninstallEntryRecorded() const;
    void RemoveUninstallEntries();

    QString currentVersion;
    QString currentServiceVersion;
    QString savedCulture;
    int installedState = 0;

private:
    using Snapshot = QVector<SavedKey>;

    // The run's journal gets the keys as they stand, to be written back when
    // it fails; false when it could not.
    bool journalKeys(const Snapshot &keys);
    static Snapshot recordKeys(const QStringList &companies, const QVector<bool> &scopes);
    static Snapshot entryKeys(const QStringList &names);

    SetupContext *window;
    int installStateToWrite = 0;
};
