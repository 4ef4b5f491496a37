#include "settings.h"
#include "uninstallentry.h"

#include "core/codehelper.h"
#include "core/fileoperations.h"
#include "core/productnames.h"
#include "core/setupcontext.h"
#include "core/windowspath.h"
#include "platform/platform.h"
#include "platform/registrykey.h"

#include <QRegularExpression>

namespace {

QString text(const RegistryKey &key, const QString &name)
{
    return key.value(name).toString();
}

// Anyone may write the user's record, and the version ends up in file names:
// only digits and dots count, anything else reads as no version.
QString version(const RegistryKey &key)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]+(\\.[0-9]+){0,3}$"));
    const QString recorded = text(key, RecordValues::currentVersion);
    return form.match(recorded).hasMatch() ? recorded : QString();
}

QString softwareKeyPath(bool machineScope)
{
    return machineScope ? QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE")
                        : QStringLiteral("HKEY_CURRENT_USER\\Software");
}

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
    currentVersion = version(*key);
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
        currentVersion = version(key);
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

void Settings::RemoveSettings()
{
    DeleteSettingsKey(ProductNames::company, ProductNames::product, false);
    DeleteSettingsKey(ProductNames::company, ProductNames::product, true);
    DeleteSettingsKey(ProductNames::companyWithoutSpace, ProductNames::product, false);
    DeleteSettingsKey(ProductNames::companyWithoutSpace, ProductNames::product, true);
    RemoveUninstallEntries();
}

void Settings::RemoveAllSettings()
{
    DeleteSettingsKey(ProductNames::company, ProductNames::product, false);
    DeleteSettingsKey(ProductNames::companyWithoutSpace, ProductNames::product, false);
    DeleteSettingsKey(ProductNames::company, ProductNames::product, true);
    DeleteSettingsKey(ProductNames::companyWithoutSpace, ProductNames::product, true);
    DeleteSettingsKey(ProductNames::legacyCompany, ProductNames::product, false);
    DeleteSettingsKey(ProductNames::legacyCompany, ProductNames::product, true);
    RemoveUninstallEntries();
}

bool Settings::WriteUninstallEntry()
{
    const QString prefix = UninstallEntry::keyPrefix(Platform::nativeProcessorArchitecture());
    if (prefix.isEmpty())
        return true;
    const quint32 sizeInKiB = quint32(FolderSize(window->installFolder) >> 10);
    const QString setupCopy = window->installFolder + ProductNames::setupFile;
    const auto key = RegistryKey::openPath(prefix + ProductNames::entryName);
    key->setValue(RecordValues::estimatedSize, int(sizeInKiB));
    key->setValue(RecordValues::displayName, ProductNames::entryName);
    key->setValue(RecordValues::publisher, ProductNames::publisher);
    key->setValue(RecordValues::displayVersion, window->payloadAppVersion);
    key->setValue(RecordValues::installSource, WindowsPath::backslashed(setupCopy));
    // The icon path keeps "/" separators while the two others are backslashed:
    // entries are written as they always have been.
    key->setValue(RecordValues::displayIcon, setupCopy);
    // Unquoted, a path with blanks may start another program.
    key->setValue(RecordValues::uninstallString,
                  QLatin1Char('"') + WindowsPath::backslashed(setupCopy) + QLatin1Char('"'));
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
