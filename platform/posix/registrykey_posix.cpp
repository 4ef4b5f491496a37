/*
 * Turns a registry address, given as scope, company and product or as a full path, into the
 * ordered list of locations that an EmulatedRegistryKey is built on. Each location pairs a
 * registry file of the emulated host with a key path split into its parts. Machine paths also pass
 * through the redirection that a 32-bit program meets on 64-bit Windows. An address that cannot be
 * used gives an empty list, and the caller still receives a key object.
 */
#include "emulatedhost.h"
#include "emulatedregistrykey.h"
#include "platform/platform.h"
#include "platform/registrykey.h"

namespace {

const QString machineRoot = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString userRoot = QStringLiteral("HKEY_CURRENT_USER");
const QString redirectedKey = QStringLiteral("WOW6432Node");

QStringList keyPath(const QString &path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// IA64, AMD64 and ARM64 run this 32-bit program under WOW64.
bool isSixtyFourBit(int architecture)
{
    return architecture == Platform::ProcessorArchitecture::Ia64
        || architecture == Platform::ProcessorArchitecture::Amd64
        || architecture == Platform::ProcessorArchitecture::Arm64;
}

// Spelt as Windows spells its own keys, for keys that do not exist yet.
QStringList withSoftwareKey(QStringList path, const QString &spelling)
{
    if (!path.isEmpty() && sameName(path.first(), spelling))
        path.first() = spelling;
    return path;
}

// Where a 32-bit program's key lies: on 64-bit Windows, a handle to
// HKEY_LOCAL_MACHINE\SOFTWARE is one to its WOW6432Node subkey.
QStringList machineView(const QStringList &path, int architecture)
{
    QStringList viewed = withSoftwareKey(path, QStringLiteral("SOFTWARE"));
    // An exact comparison is enough here, since withSoftwareKey has already replaced any other
    // casing of the first part.
    if (viewed.isEmpty() || viewed.first() != QLatin1String("SOFTWARE")
        || !isSixtyFourBit(architecture))
        return viewed;
    // A path that names the redirected key itself must not get it twice: SOFTWARE\X and
    // SOFTWARE\wow6432node\X both end as SOFTWARE\WOW6432Node\X.
    if (viewed.size() > 1 && sameName(viewed.at(1), redirectedKey))
        viewed.removeAt(1);
    viewed.insert(1, redirectedKey);
    return viewed;
}

EmulatedRegistryKey::Location machineKey(const QString &path, int architecture)
{
    return {EmulatedRegistryFile(EmulatedHost::machineRegistryFile(), machineRoot),
            machineView(keyPath(path), architecture)};
}

EmulatedRegistryKey::Location userKey(const QString &path)
{
    return {EmulatedRegistryFile(EmulatedHost::userRegistryFile(), userRoot),
            withSoftwareKey(keyPath(path), QStringLiteral("Software"))};
}

// The order is the order of fallback. For company C and product P in the user scope it is the
// user's Software\C\P, the user's Software\C\OrganizationDefaults, then the same two of the
// machine. Without a product only the OrganizationDefaults keys remain; without a company there is
// nothing to look up.
std::vector<EmulatedRegistryKey::Location> lookupOf(RegistryKey::Scope scope,
                                                    const QString &company, const QString &product)
{
    std::vector<EmulatedRegistryKey::Location> lookup;
    if (company.isEmpty())
        return lookup;
    const QString companyKey = QStringLiteral("Software\\") + company + QLatin1Char('\\');
    QStringList keys;
    if (!product.isEmpty())
        keys.append(companyKey + product);
    keys.append(companyKey + QStringLiteral("OrganizationDefaults"));
    if (scope == RegistryKey::UserScope) {
        for (const QString &key : keys)
            lookup.push_back(userKey(key));
    }
    const int architecture = Platform::nativeProcessorArchitecture();
    for (const QString &key : keys)
        lookup.push_back(machineKey(key, architecture));
    return lookup;
}

} // namespace

std::unique_ptr<RegistryKey> RegistryKey::open(Scope scope, const QString &company,
                                               const QString &product)
{
    return std::make_unique<EmulatedRegistryKey>(lookupOf(scope, company, product));
}

std::unique_ptr<RegistryKey> RegistryKey::openForReading(Scope scope, const QString &company,
                                                         const QString &product)
{
    return std::make_unique<EmulatedRegistryKey>(lookupOf(scope, company, product), true);
}

// As in QSettings, the root counts only when spelt in full and in upper case.
std::unique_ptr<RegistryKey> RegistryKey::openPath(const QString &path)
{
    // Empty sections are skipped, so a leading or doubled backslash does not shift the root.
    // HKEY_CURRENT_USER\Software\X splits into HKEY_CURRENT_USER and Software\X; a root on its own
    // leaves below empty and gets no location.
    const QString root = path.section(QLatin1Char('\\'), 0, 0, QString::SectionSkipEmpty);
    const QString below = path.section(QLatin1Char('\\'), 1, -1, QString::SectionSkipEmpty);
    std::vector<EmulatedRegistryKey::Location> lookup;
    if (!below.isEmpty() && root == machineRoot)
        lookup.push_back(machineKey(below, Platform::nativeProcessorArchitecture()));
    else if (!below.isEmpty() && root == userRoot)
        lookup.push_back(userKey(below));
    return std::make_unique<EmulatedRegistryKey>(std::move(lookup));
}
