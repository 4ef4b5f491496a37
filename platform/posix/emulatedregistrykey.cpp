#include "emulatedregistrykey.h"
#include "emulatedregistryvalue.h"

namespace {

// A name such as "group/value" addresses a value in a subkey, as in QSettings.
QStringList splitName(const QString &name)
{
    return name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QStringList parentOf(const QStringList &parts)
{
    return parts.mid(0, parts.size() - 1);
}

void appendValueNames(const EmulatedRegistry &hive, const QStringList &path, const QString &prefix,
                      QStringList *names)
{
    for (const EmulatedRegistry::Value &value : hive.values(path))
        names->append(prefix + value.name);
    for (const QString &subkey : hive.subkeys(path))
        appendValueNames(hive, path + QStringList(subkey), prefix + subkey + QLatin1Char('/'),
                         names);
}

} // namespace

EmulatedRegistryKey::EmulatedRegistryKey(std::vector<Location> lookup, bool readOnly)
    : lookup(std::move(lookup))
    , readOnly(readOnly)
{
}

// Windows deletes a cleared key when its handle closes, unless it has got
// subkeys again; its values go with it.
EmulatedRegistryKey::~EmulatedRegistryKey()
{
    if (!deleteOnDestruction)
        return;
    const Location &target = lookup.front();
    target.file.update([&target](EmulatedRegistry *hive) {
        if (hive->subkeys(target.path).isEmpty())
            hive->removeKey(target.path);
    });
}

QVariant EmulatedRegistryKey::value(const QString &name) const
{
    const QStringList parts = splitName(name);
    if (parts.isEmpty())
        return QVariant();
    for (const Location &location : lookup) {
        const QString data =
            location.file.read()->value(location.path + parentOf(parts), parts.last());
        if (!data.isNull())
            return EmulatedRegistryValue::toVariant(data);
    }
    return QVariant();
}

void EmulatedRegistryKey::setValue(const QString &name, const QVariant &value)
{
    const QStringList parts = splitName(name);
    if (parts.isEmpty())
        return;
    const QString data = EmulatedRegistryValue::fromVariant(value);
    change([&](EmulatedRegistry *hive, const QStringList &key) {
        hive->setValue(key + parentOf(parts), parts.last(), data);
    });
}

std::optional<RegistryKey::TypedValue> EmulatedRegistryKey::typedValue(const QString &name) const
{
    const QStringList parts = splitName(name);
    if (parts.isEmpty())
        return std::nullopt;
    for (const Location &location : lookup) {
        const QString data =
            location.file.read()->value(location.path + parentOf(parts), parts.last());
        if (!data.isNull())
            return EmulatedRegistryValue::toTyped(data);
    }
    return std::nullopt;
}

bool EmulatedRegistryKey::setTypedValue(const QString &name, const TypedValue &value)
{
    const QStringList parts = splitName(name);
    if (parts.isEmpty())
        return false;
    const QString data = EmulatedRegistryValue::fromTyped(value);
    change([&](EmulatedRegistry *hive, const QStringList &key) {
        hive->setValue(key + parentOf(parts), parts.last(), data);
    });
    return !changeLost;
}

// Like QSettings, merges the subkeys of every key in the look-up.
QStringList EmulatedRegistryKey::childGroups() const
{
    QStringList groups;
    for (const Location &location : lookup)
        groups += location.file.read()->subkeys(location.path);
    groups.removeDuplicates();
    groups.sort();
    return groups;
}

// Like QSettings, merges the names of every key in the look-up.
QStringList EmulatedRegistryKey::allKeys() const
{
    QStringList names;
    for (const Location &location : lookup)
        appendValueNames(*location.file.read(), location.path, QString(), &names);
    names.removeDuplicates();
    return names;
}

void EmulatedRegistryKey::remove(const QString &name)
{
    const QStringList parts = splitName(name);
    if (parts.isEmpty()) {
        clear();
        return;
    }
    change([&parts](EmulatedRegistry *hive, const QStringList &key) {
        hive->removeValue(key + parentOf(parts), parts.last());
        hive->removeKey(key + parts);
    });
}

void EmulatedRegistryKey::clear()
{
    change([](EmulatedRegistry *hive, const QStringList &key) { hive->clearKey(key); });
    deleteOnDestruction = !lookup.empty() && !readOnly;
}

bool EmulatedRegistryKey::sync()
{
    // Every change that could be saved is in its file already.
    return !changeLost;
}

// As QSettings opens its write handle, every change creates the key first.
void EmulatedRegistryKey::change(
    const std::function<void(EmulatedRegistry *, const QStringList &key)> &edit)
{
    if (lookup.empty())
        return;
    if (readOnly) {
        changeLost = true;
        return;
    }
    const Location &target = lookup.front();
    const bool saved = target.file.update([&](EmulatedRegistry *hive) {
        hive->createKey(target.path);
        edit(hive, target.path);
    });
    changeLost = changeLost || !saved;
}
