#include "registryseed.h"

void seedRegistry(RegistryKey::Scope scope, const QString &company, const QVariantMap &values)
{
    const auto key = RegistryKey::open(scope, company, QStringLiteral("Keelview"));
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        key->setValue(value.key(), value.value());
    key->sync();
}

void seedInstalledRecord(const QString &version, const QString &serviceVersion,
                         const QString &installFolder)
{
    seedRegistry(RegistryKey::MachineScope, QStringLiteral("Quor Vel"),
                 {{QStringLiteral("CurrentVersion"), version},
                  {QStringLiteral("CurrentSrvVersion"), serviceVersion},
                  {QStringLiteral("isInstalled"), 3},
                  {QStringLiteral("CurrentCulture"), QStringLiteral("en-US")},
                  {QStringLiteral("InstallPath"), installFolder}});
}

// Without a recorded version the window reads the fallback record under
// "Quorvel", so that is where the culture must be for it to count.
void seedCulture(const QString &culture)
{
    seedRegistry(RegistryKey::UserScope, QStringLiteral("Quorvel"),
                 {{QStringLiteral("CurrentCulture"), culture}});
}
