#pragma once

#include "platform/registrykey.h"

#include <QVariantMap>

// Writes values into a registry key of the emulated host, as an earlier
// installation (or another program) would have left them.
void seedRegistry(RegistryKey::Scope scope, const QString &company, const QVariantMap &values);
// The machine-scope record of the current company, as an installation leaves it.
void seedInstalledRecord(const QString &version, const QString &serviceVersion = QString(),
                         const QString &installFolder = QString());
// Only a remembered culture, with no installation recorded.
void seedCulture(const QString &culture);
