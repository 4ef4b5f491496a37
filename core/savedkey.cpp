/*
 * Copies registry keys into memory and puts them back. capture reads the values through valuesOf,
 * and restore clears the key with remove before writeValues writes them again, so values added
 * since the capture do not survive.
 */
#include "savedkey.h"

#include "platform/registrykey.h"

namespace {

// With those of its subkeys ("subkey/name"), or only the key's own.
SavedKey::Values valuesOf(const QString &path, bool withSubkeys)
{
    const auto key = RegistryKey::openPath(path);
    SavedKey::Values values;
    for (const QString &name : key->allKeys()) {
        const auto value = key->typedValue(name);
        if (value && (withSubkeys || !name.contains(QLatin1Char('/'))))
            values.append({name, *value});
    }
    return values;
}

bool writeValues(const QString &path, const SavedKey::Values &values)
{
    if (values.isEmpty())
        return true;
    const auto key = RegistryKey::openPath(path);
    bool written = true;
    // The write stands before the && so that one failed value does not keep the later ones from
    // being written.
    for (const auto &[name, value] : values)
        written = key->setTypedValue(name, value) && written;
    return written;
}

QString parentOf(const QString &path)
{
    return path.section(QLatin1Char('\\'), 0, -2);
}

QString leafOf(const QString &path)
{
    return path.section(QLatin1Char('\\'), -1);
}

} // namespace

SavedKey SavedKey::capture(const QString &path, const QString &companyPath)
{
    // The initializers follow the order of SavedKey's fields. An empty companyPath gives empty
    // companyValues, for which writeValues returns before it opens a key.
    return {path, companyPath, valuesOf(path, true),
            companyPath.isEmpty() ? Values() : valuesOf(companyPath, false)};
}

qint64 SavedKey::size() const
{
    qint64 bytes = 0;
    for (const Values *each : {&values, &companyValues}) {
        // Names count two bytes per UTF-16 unit: a name of 5 units with 4 bytes of data adds 14.
        for (const auto &[name, value] : *each)
            bytes += name.size() * 2 + value.data.size();
    }
    return bytes;
}

bool SavedKey::remove() const
{
    const auto key = RegistryKey::openPath(path);
    key->clear();
    if (!key->sync())
        return false;
    if (companyPath.isEmpty() || RegistryKey::openPath(companyPath)->childGroups().size() > 1)
        return true;
    // The company key is deleted by its leaf name through its parent key.
    const auto software = RegistryKey::openPath(parentOf(companyPath));
    software->remove(leafOf(companyPath));
    return software->sync();
}

bool SavedKey::restore() const
{
    remove();
    const bool restored = writeValues(path, values);
    // Called before restored is tested, so the company's values are written even when the
    // product's failed.
    return writeValues(companyPath, companyValues) && restored;
}
