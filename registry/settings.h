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
    // The machine's record, else the legacy one, else the per-user fallback.
    void ReadInstalledRecord(bool forMachine);
    // False when a value of the record or the entry did not reach the registry.
    bool WriteSettings();
    // The desktop choice alone, for a run that changes only the link; false
    // when it did not reach the registry.
    bool WriteLinkChoices();
    void DeleteSettingsKey(const QString &company, const QString &product, bool machineScope);
    // False when the record or an entry may still be there.
    bool RemoveAllSettings();
    // What a removal deletes: the record of every company in both scopes, and the entries.
    static QVector<SavedKey> everyRecordKey();
    static QVector<SavedKey> everyEntryKey();
    bool WriteUninstallEntry();
    bool RemoveUninstallEntries();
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
    void readRecord(const RegistryKey &key);
    bool readMachineRecord();
    void readUserRecord(bool forMachine);
    void forgetInstallation();
    void writeLinkChoices(RegistryKey &key) const;

    SetupContext *window;
    int installStateToWrite = 0;
};
