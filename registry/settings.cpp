#include "settings.h"
#include "uninstallentry.h"

#include "core/codehelper.h"
#include "core/fileoperations.h"
#include "core/installfolder.h"
#include "core/productfolder.h"
#include "core/productnames.h"
#include "core/setupcontext.h"
#include "core/setuplog.h"
#include "core/windowspath.h"
#include "platform/platform.h"
#include "platform/registrykey.h"

#include <QDate>
#include <QFileInfo>

namespace {

QString text(const RegistryKey &key, const QString &name)
{
    return key.value(name).toString();
}

QString softwareKeyPath(bool machineScope)
{
    return machineScope ? QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE")
                        : QStringLiteral("HKEY_CURRENT_USER\\Software");
}

const QStringList everyCompany {ProductNames::company, ProductNames::companyWithoutSpace,
                                ProductNames::legacyCompany};
const QVector<bool> bothScopes {false, true};

// A link left out is recorded under the name given; a wanted one leaves no value.
void keepLinkChoice(RegistryKey *key, const QString &leftOutValue, bool wanted)
{
    if (wanted)
        key->remove(leftOutValue);
    else
        key->setValue(leftOutValue, 1);
}

} // namespace

Settings::Settings(SetupContext *window)
    : QObject(nullptr)
    , window(window)
{
}

void Settings::SetInstallState(int state)
{
    // Only remembered here; the registry gets it with the next WriteSettings, and installedState,
    // the state that was read, is left alone.
    installStateToWrite = state;
}

bool Settings::ReadLegacySettings()
{
    // Cleared up front so that a missing record leaves no version, state or folder from an earlier
    // read. The service version and the culture are not reset and keep their values when no
    // version is found.
    currentVersion.clear();
    installedState = InstallState::None;
    window->installFolder.clear();
    const auto key = RegistryKey::openForReading(
        RegistryKey::UserScope, ProductNames::legacyCompany, ProductNames::product);
    currentVersion = text(*key, RecordValues::currentVersion);
    if (currentVersion.isEmpty())
        return false;
    currentServiceVersion = text(*key, RecordValues::currentServiceVersion);
    if (currentServiceVersion.isEmpty())
        currentServiceVersion = text(*key, RecordValues::legacyServiceVersion);
    savedCulture = text(*key, RecordValues::currentCulture);
    installedState = key->value(RecordValues::isInstalled).toInt();
    // A record that says 0, or holds no number, counts as not installed: the version fields stay
    // filled, but the folder stays empty.
    if (installedState == InstallState::None)
        return false;
    window->installFolder = text(*key, RecordValues::installPath);
    return true;
}

// The machine's record first: a per-user one, which the user's own programs
// can write, speaks only where the machine has none.
void Settings::ReadInstalledRecord(bool forMachine)
{
    if (readMachineRecord())
        return;
    if (ReadLegacySettings() && (!forMachine || userRecordVouchedFor()))
        return;
    readUserRecord(forMachine);
}

// The user's own programs can write below HKEY_CURRENT_USER; only an
// installation's folder holding the setup copy, which takes an administrator
// to put there, backs such a record.
bool Settings::userRecordVouchedFor() const
{
    const QString &folder = window->installFolder;
    return ProductFolder::isRemovable(folder, ProductFolder::programFiles())
        && FileStandsAt(InstallFolder::path(folder, ProductNames::setupFile));
}

void Settings::ReadSettings(bool forMachine)
{
    if (!readMachineRecord())
        readUserRecord(forMachine);
}

void Settings::readRecord(const RegistryKey &key)
{
    currentVersion = text(key, RecordValues::currentVersion);
    currentServiceVersion = text(key, RecordValues::currentServiceVersion);
    savedCulture = text(key, RecordValues::currentCulture);
    installedState = key.value(RecordValues::isInstalled).toInt();
    window->installFolder = text(key, RecordValues::installPath);
    desktopLinkLeftOut = key.value(RecordValues::noDesktopShortcut).toInt() != 0;
    startMenuLinkLeftOut = key.value(RecordValues::noStartMenuShortcut).toInt() != 0;
}

// False when the machine records no version.
bool Settings::readMachineRecord()
{
    readRecord(*RegistryKey::openForReading(RegistryKey::MachineScope, ProductNames::company,
                                            ProductNames::product));
    return !currentVersion.isEmpty();
}

void Settings::readUserRecord(bool forMachine)
{
    readRecord(*RegistryKey::openForReading(
        RegistryKey::UserScope, ProductNames::companyWithoutSpace, ProductNames::product));
    if (forMachine && !userRecordVouchedFor())
        forgetInstallation();
}

// The culture stays: it chooses only the language.
void Settings::forgetInstallation()
{
    currentVersion.clear();
    currentServiceVersion.clear();
    installedState = InstallState::None;
    window->installFolder.clear();
    desktopLinkLeftOut = false;
    startMenuLinkLeftOut = false;
}

bool Settings::WriteSettings()
{
    if (!journalKeys(recordKeys({ProductNames::company}, {true})
                     + entryKeys({ProductNames::entryName})))
        return false;
    window->codeHelper->ReadManifestVersions();
    const auto key =
        RegistryKey::open(RegistryKey::MachineScope, ProductNames::company, ProductNames::product);
    key->setValue(RecordValues::currentVersion, window->payloadAppVersion);
    key->setValue(RecordValues::currentServiceVersion, window->payloadServiceVersion);
    key->setValue(RecordValues::isInstalled, installStateToWrite);
    key->setValue(RecordValues::currentCulture, window->culture);
    // In the setup's own form, "/" separators and a trailing "/": the next
    // setup takes it back as its install folder.
    key->setValue(RecordValues::installPath, window->installFolder);
    key->setValue(RecordValues::isCachePolicy, QStringLiteral("0"));
    key->setValue(RecordValues::startMinimized, QStringLiteral("0"));
    key->setValue(RecordValues::startWithWindows, QStringLiteral("0"));
    writeLinkChoices(*key);
    const bool recordWritten = key->sync();
    return WriteUninstallEntry() && recordWritten;
}

bool Settings::WriteLinkChoices()
{
    if (!journalKeys(recordKeys({ProductNames::company}, {true})))
        return false;
    const auto key =
        RegistryKey::open(RegistryKey::MachineScope, ProductNames::company, ProductNames::product);
    writeLinkChoices(*key);
    return key->sync();
}

// Kept for the next upgrade, which may not say it again.
void Settings::writeLinkChoices(RegistryKey &key) const
{
    keepLinkChoice(&key, RecordValues::noDesktopShortcut, window->desktopLinkWanted);
    keepLinkChoice(&key, RecordValues::noStartMenuShortcut, window->startMenuLinkWanted);
}

// The product key goes; the company key goes with it when nothing else is under it.
void Settings::DeleteSettingsKey(const QString &company, const QString &product, bool machineScope)
{
    const QString companyPath = softwareKeyPath(machineScope) + QLatin1Char('\\') + company;
    SavedKey {companyPath + QLatin1Char('\\') + product, companyPath, {}, {}}.remove();
}

bool Settings::RemoveAllSettings()
{
    const Snapshot records = savable(everyRecordKey());
    if (!journalKeys(records + everyEntryKey()))
        return false;
    bool removed = true;
    for (const SavedKey &record : records)
        removed = record.remove() && removed;
    return RemoveUninstallEntries() && removed;
}

QVector<SavedKey> Settings::everyRecordKey()
{
    return recordKeys(everyCompany, bothScopes);
}

QVector<SavedKey> Settings::everyEntryKey()
{
    return entryKeys({ProductNames::entryName, ProductNames::legacyEntryName});
}

// Any user's programs can fill a per-user key: one too large for the journal
// could not be put back, and stays as it is.
Settings::Snapshot Settings::savable(Snapshot keys)
{
    const auto tooLarge = [](const SavedKey &key) {
        if (key.size() <= SavedKey::largestSaved)
            return false;
        SetupLog::write(QStringLiteral("left in place, too large to be saved: ") + key.path);
        return true;
    };
    keys.erase(std::remove_if(keys.begin(), keys.end(), tooLarge), keys.end());
    return keys;
}

bool Settings::journalKeys(const Snapshot &keys)
{
    return window->journal.keysSaved(keys);
}

Settings::Snapshot Settings::recordKeys(const QStringList &companies, const QVector<bool> &scopes)
{
    Snapshot keys;
    for (const bool machineScope : scopes) {
        for (const QString &company : companies) {
            const QString companyPath = softwareKeyPath(machineScope) + QLatin1Char('\\') + company;
            keys.append(SavedKey::capture(companyPath + QLatin1Char('\\') + ProductNames::product,
                                          companyPath));
        }
    }
    return keys;
}

Settings::Snapshot Settings::entryKeys(const QStringList &names)
{
    Snapshot keys;
    const QString prefix = UninstallEntry::keyPrefix(Platform::nativeProcessorArchitecture());
    if (prefix.isEmpty())
        return keys;
    for (const QString &name : names)
        keys.append(SavedKey::capture(prefix + name, QString()));
    return keys;
}

bool Settings::WriteUninstallEntry()
{
    const QString prefix = UninstallEntry::keyPrefix(Platform::nativeProcessorArchitecture());
    if (prefix.isEmpty())
        return true;
    const auto key = RegistryKey::openPath(prefix + ProductNames::entryName);
    const UninstallEntry::Facts facts = entryFacts();
    for (const UninstallEntry::Value &value : UninstallEntry::values())
        key->setValue(QLatin1String(value.name), UninstallEntry::written(value, facts));
    return key->sync();
}

UninstallEntry::Facts Settings::entryFacts() const
{
    return {InstallFolder::windowsPath(window->installFolder),
            InstallFolder::windowsPath(window->installFolder, ProductNames::setupFile),
            InstallFolder::windowsPath(sourceFolder()),
            window->payloadAppVersion,
            quint32(installedSize() >> 10),
            QDate::currentDate()};
}

// Where the setup ran from, as Windows Installer records it: a folder with a
// trailing separator, a drive's root ("C:/") included.
QString Settings::sourceFolder() const
{
    QString folder = QFileInfo(window->setupProgram).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Without what the run keeps aside in the folder until it completes: the
// files a repair or an installation over files left behind replaces.
qint64 Settings::installedSize() const
{
    return FolderSize(window->installFolder);
}

bool Settings::RemoveUninstallEntries()
{
    bool removed = true;
    for (const SavedKey &entry : everyEntryKey())
        removed = entry.remove() && removed;
    return removed;
}

// Asked of the key above it first: on Windows, opening the entry's own key
// would make it.
bool Settings::UninstallEntryPresent() const
{
    const QString prefix = UninstallEntry::keyPrefix(Platform::nativeProcessorArchitecture());
    if (prefix.isEmpty())
        return true;
    const QString entryPath = prefix + ProductNames::entryName;
    return RegistryKey::openPath(prefix.chopped(1))->childGroups().contains(ProductNames::entryName)
        && RegistryKey::openPath(entryPath)
               ->value(QLatin1String(UninstallEntry::presenceValue))
               .isValid();
}
