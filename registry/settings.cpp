#include "settings.h"
#include "uninstallentry.h"

#include "core/codehelper.h"
#include "core/fileoperations.h"
#include "core/setupcontext.h"
#include "platform/platform.h"
#include "platform/registrykey.h"

namespace {

const QString productKey = QStringLiteral("Keelview");
const QString companyKey = QStringLiteral("Quor Vel");
const QString companyKeyWithoutSpace = QStringLiteral("Quorvel");
const QString legacyCompanyKey = QStringLiteral("ZQ");
const QString currentEntryName = QStringLiteral("Quor Vel Keelview");
const QString legacyEntryName = QStringLiteral("ZQ Keelview");

QString text(const RegistryKey &key, const QString &name)
{
    return key.value(name).toString();
}

QString softwareKeyPath(bool machineScope)
{
    return machineScope ? QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE")
                        : QStringLiteral("HKEY_CURRENT_USER\\Software");
}

QString backslashed(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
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
    installedState = 0;
    window->installFolder.clear();
    const auto key = RegistryKey::open(RegistryKey::UserScope, legacyCompanyKey, productKey);
    currentVersion = text(*key, QStringLiteral("CurrentVersion"));
    if (currentVersion.isEmpty())
        return false;
    currentServiceVersion = text(*key, QStringLiteral("CurrentSrvVersion"));
    if (currentServiceVersion.isEmpty())
        currentServiceVersion = text(*key, QStringLiteral("ServiceVersion"));
    savedCulture = text(*key, QStringLiteral("CurrentCulture"));
    installedState = key->value(QStringLiteral("isInstalled")).toInt();
    if (installedState == 0)
        return false;
    window->installFolder = text(*key, QStringLiteral("InstallPath"));
    return true;
}

void Settings::ReadSettings()
{
    auto readRecord = [this](const RegistryKey &key) {
        currentVersion = text(key, QStringLiteral("CurrentVersion"));
        currentServiceVersion = text(key, QStringLiteral("CurrentSrvVersion"));
        savedCulture = text(key, QStringLiteral("CurrentCulture"));
        installedState = key.value(QStringLiteral("isInstalled")).toInt();
        window->installFolder = text(key, QStringLiteral("InstallPath"));
    };
    readRecord(*RegistryKey::open(RegistryKey::MachineScope, companyKey, productKey));
    if (currentVersion.isEmpty())
        readRecord(*RegistryKey::open(RegistryKey::UserScope, companyKeyWithoutSpace, productKey));
}

void Settings::WriteSettings()
{
    window->codeHelper->ReadManifestVersions();
    const auto key = RegistryKey::open(RegistryKey::MachineScope, companyKey, productKey);
    key->setValue(QStringLiteral("CurrentVersion"), window->payloadAppVersion);
    key->setValue(QStringLiteral("CurrentSrvVersion"), window->payloadServiceVersion);
    key->setValue(QStringLiteral("isInstalled"), installStateToWrite);
    key->setValue(QStringLiteral("CurrentCulture"), window->culture);
    key->setValue(QStringLiteral("InstallPath"), window->installFolder);
    key->setValue(QStringLiteral("IsCachePolicy"), QStringLiteral("0"));
    key->setValue(QStringLiteral("StartMinimized"), QStringLiteral("0"));
    key->setValue(QStringLiteral("StartWithWindows"), QStringLiteral("0"));
    WriteUninstallEntry();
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
    DeleteSettingsKey(companyKey, productKey, false);
    DeleteSettingsKey(companyKey, productKey, true);
    DeleteSettingsKey(companyKeyWithoutSpace, productKey, false);
    DeleteSettingsKey(companyKeyWithoutSpace, productKey, true);
    RemoveUninstallEntries();
}

void Settings::RemoveAllSettings()
{
    DeleteSettingsKey(companyKey, productKey, false);
    DeleteSettingsKey(companyKeyWithoutSpace, productKey, false);
    DeleteSettingsKey(companyKey, productKey, true);
    DeleteSettingsKey(companyKeyWithoutSpace, productKey, true);
    DeleteSettingsKey(legacyCompanyKey, productKey, false);
    DeleteSettingsKey(legacyCompanyKey, productKey, true);
    RemoveUninstallEntries();
}

void Settings::WriteUninstallEntry()
{
    const QString prefix = UninstallEntry::keyPrefix(Platform::nativeProcessorArchitecture());
    if (prefix.isEmpty())
        return;
    const quint32 sizeInKiB = quint32(FolderSize(window->installFolder) >> 10);
    const QString setupCopy = window->installFolder + QStringLiteral("QuorvelKeelviewSetup.exe");
    const auto key = RegistryKey::openPath(prefix + currentEntryName);
    key->setValue(QStringLiteral("EstimatedSize"), int(sizeInKiB));
    key->setValue(QStringLiteral("DisplayName"), QStringLiteral("Quor Vel Keelview"));
    key->setValue(QStringLiteral("Publisher"),
                  QStringLiteral("Quor Vel Corporation or its affiliates"));
    key->setValue(QStringLiteral("DisplayVersion"), window->payloadAppVersion);
    key->setValue(QStringLiteral("InstallSource"), backslashed(setupCopy));
    key->setValue(QStringLiteral("DisplayIcon"), setupCopy);
    key->setValue(QStringLiteral("UninstallString"), backslashed(setupCopy));
    key->sync();
}

void Settings::RemoveUninstallEntries()
{
    const QString prefix = UninstallEntry::keyPrefix(Platform::nativeProcessorArchitecture());
    if (prefix.isEmpty())
        return;
    const auto current = RegistryKey::openPath(prefix + currentEntryName);
    current->clear();
    current->sync();
    const auto legacy = RegistryKey::openPath(prefix + legacyEntryName);
    legacy->clear();
    legacy->sync();
}
