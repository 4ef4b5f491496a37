#include "settings.h"
#include "uninstallentry.h"

#include "core/codehelper.h"
#include "core/fileoperations.h"
#include "core/installfolder.h"
#include "core/productnames.h"
#include "core/setupcontext.h"
#include "platform/platform.h"
#include "platform/registrykey.h"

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

// With those of its subkeys ("subkey/name"), or only the key's own.
QVariantMap valuesOf(const QString &path, bool withSubkeys = true)
{
    const auto key = RegistryKey::openPath(path);
    QVariantMap values;
    for (const QString &name : key->allKeys()) {
        if (withSubkeys || !name.contains(QLatin1Char('/')))
            values.insert(name, key->value(name));
    }
    return values;
}

bool writeValues(const QString &path, const QVariantMap &values)
{
    if (values.isEmpty())
        return true;
    const auto key = RegistryKey::openPath(path);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        key->setValue(value.key(), value.value());
    return key->sync();
}

const QStringList everyCompany {ProductNames::company, ProductNames::companyWithoutSpace,
                                ProductNames::legacyCompany};
const QVector<bool> bothScopes {false, true};

} // namespace

Settings::Settings(SetupContext *window)
    : QObject(nullptr)
    , window(window)
{
}

void Settings::SetInstallState(int state)
{
    installStateToWrite = state;
}

bool Settings::ReadLegacySettings()
{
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
    if (installedState == InstallState::None)
        return false;
    window->installFolder = text(*key, RecordValues::installPath);
    return true;
}

void Settings::ReadSettings()
{
    auto readRecord = [this](const RegistryKey &key) {
        currentVersion = text(key, RecordValues::currentVersion);
        currentServiceVersion = text(key, RecordValues::currentServiceVersion);
        savedCulture = text(key, RecordValues::currentCulture);
        installedState = key.value(RecordValues::isInstalled).toInt();
        window->installFolder = text(key, RecordValues::installPath);
    };
    readRecord(*RegistryKey::openForReading(RegistryKey::MachineScope, ProductNames::company,
                                            ProductNames::product));
    if (currentVersion.isEmpty())
        readRecord(*RegistryKey::openForReading(
            RegistryKey::UserScope, ProductNames::companyWithoutSpace, ProductNames::product));
}

bool Settings::WriteSettings()
{
    journalKeys(QStringLiteral("wrote the record and the entry"),
                recordKeys({ProductNames::company}, {true}) + entryKeys({ProductNames::entryName}));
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
    const bool recordWritten = key->sync();
    return WriteUninstallEntry() && recordWritten;
}

// The product key goes; the company key goes with it when nothing else is under it.
void Settings::DeleteSettingsKey(const QString &company, const QString &product, bool machineScope)
{
    const auto productSettings = RegistryKey::open(
        machineScope ? RegistryKey::MachineScope : RegistryKey::UserScope, company, product);
    productSettings->clear();
    productSettings->sync();
    const QString software = softwareKeyPath(machineScope);
    if (RegistryKey::openPath(software + QLatin1Char('\\') + company)->childGroups().size() <= 1)
        RegistryKey::openPath(software)->remove(company);
}

void Settings::RemoveAllSettings()
{
    const Snapshot records = recordKeys(everyCompany, bothScopes);
    journalKeys(QStringLiteral("removed the records and the entries"),
                records + entryKeys({ProductNames::entryName, ProductNames::legacyEntryName}));
    deleteKeys(records);
    RemoveUninstallEntries();
}

void Settings::deleteKeys(const Snapshot &keys)
{
    for (const SavedKey &key : keys) {
        if (!key.company.isEmpty()) {
            DeleteSettingsKey(key.company, ProductNames::product, key.machineScope);
            continue;
        }
        const auto entry = RegistryKey::openPath(key.path);
        entry->clear();
        entry->sync();
    }
}

void Settings::journalKeys(const QString &step, const Snapshot &keys)
{
    window->journal.record(step, [this, keys] {
        deleteKeys(keys);
        return restore(keys);
    });
}

Settings::Snapshot Settings::recordKeys(const QStringList &companies, const QVector<bool> &scopes)
{
    Snapshot keys;
    for (const bool machineScope : scopes) {
        for (const QString &company : companies) {
            const QString companyPath = softwareKeyPath(machineScope) + QLatin1Char('\\') + company;
            const QString path = companyPath + QLatin1Char('\\') + ProductNames::product;
            keys.append(
                {path, company, machineScope, valuesOf(path), valuesOf(companyPath, false)});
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
        keys.append({prefix + name, QString(), false, valuesOf(prefix + name), {}});
    return keys;
}

bool Settings::restore(const Snapshot &keys)
{
    bool restored = true;
    for (const SavedKey &saved : keys) {
        const QString companyPath = saved.path.section(QLatin1Char('\\'), 0, -2);
        restored = writeValues(saved.path, saved.values)
            && writeValues(companyPath, saved.companyValues) && restored;
    }
    return restored;
}

bool Settings::WriteUninstallEntry()
{
    const QString prefix = UninstallEntry::keyPrefix(Platform::nativeProcessorArchitecture());
    if (prefix.isEmpty())
        return true;
    const quint32 sizeInKiB = quint32(FolderSize(window->installFolder) >> 10);
    const QString setupCopy = InstallFolder::path(window->installFolder, ProductNames::setupFile);
    const auto key = RegistryKey::openPath(prefix + ProductNames::entryName);
    key->setValue(RecordValues::estimatedSize, int(sizeInKiB));
    key->setValue(RecordValues::displayName, ProductNames::entryName);
    key->setValue(RecordValues::publisher, ProductNames::publisher);
    key->setValue(RecordValues::displayVersion, window->payloadAppVersion);
    const QString windowsCopy =
        InstallFolder::windowsPath(window->installFolder, ProductNames::setupFile);
    key->setValue(RecordValues::installSource, windowsCopy);
    // The icon path keeps "/" separators while the two others are backslashed:
    // entries are written as they always have been.
    key->setValue(RecordValues::displayIcon, setupCopy);
    // Unquoted, a path with blanks may start another program.
    const QString quotedCopy = QLatin1Char('"') + windowsCopy + QLatin1Char('"');
    key->setValue(RecordValues::uninstallString, quotedCopy);
    // What deployment tools run to remove the product without anyone there.
    key->setValue(RecordValues::quietUninstallString,
                  quotedCopy + QStringLiteral(" /uninstall /quiet"));
    return key->sync();
}

void Settings::RemoveUninstallEntries()
{
    const QString prefix = UninstallEntry::keyPrefix(Platform::nativeProcessorArchitecture());
    if (prefix.isEmpty())
        return;
    const auto current = RegistryKey::openPath(prefix + ProductNames::entryName);
    current->clear();
    current->sync();
    const auto legacy = RegistryKey::openPath(prefix + ProductNames::legacyEntryName);
    legacy->clear();
    legacy->sync();
}
