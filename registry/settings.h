#pragma once

#include "uninstallentry.h"

#include "core/savedkey.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QVector>

class RegistryKey;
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
    // forMachine: the record decides what a run for the whole machine does.
    void ReadSettings(bool forMachine = false);
    // The legacy record, else the current one.
    void ReadInstalledRecord(bool forMachine);
    // False when a value of the record or the entry did not reach the registry.
    bool WriteSettings();
    void DeleteSettingsKey(const QString &company, const QString &product, bool machineScope);
    void RemoveAllSettings();
    bool WriteUninstallEntry();
    void RemoveUninstallEntries();
    // False when the entry that an installation writes is not there.
    bool UninstallEntryPresent() const;

    QString currentVersion;
    QString currentServiceVersion;
    QString savedCulture;
    // The earlier installation left the desktop link out.
    bool desktopLinkLeftOut = false;
    bool startMenuLinkLeftOut = false;
    int installedState = 0;

private:
    using Snapshot = QVector<SavedKey>;

    // The run's journal gets the keys as they stand, to be written back when
    // it fails; false when it could not.
    bool journalKeys(const Snapshot &keys);
    static Snapshot savable(Snapshot keys);
    static Snapshot recordKeys(const QStringList &companies, const QVector<bool> &scopes);
    static Snapshot entryKeys(const QStringList &names);
    UninstallEntry::Facts entryFacts() const;
    qint64 installedSize() const;
    QString sourceFolder() const;
    bool userRecordVouchedFor() const;
    void forgetInstallation();

    SetupContext *window;
    int installStateToWrite = 0;
};
