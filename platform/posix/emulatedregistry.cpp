#include "emulatedregistry.h"

#include <algorithm>
#include <utility>

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

template<typename Item> auto findNamed(Item &items, const QString &name)
{
    return std::find_if(items.begin(), items.end(),
                        [&name](const auto &item) { return sameName(item.name, name); });
}

template<typename Items> void eraseNamed(Items &items, const QString &name)
{
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&name](const auto &item) { return sameName(item.name, name); }),
                items.end());
}

} // namespace

bool EmulatedRegistry::hasKey(const QStringList &path) const
{
    return find(path) != nullptr;
}

QStringList EmulatedRegistry::subkeys(const QStringList &path) const
{
    QStringList names;
    if (const Key *key = find(path)) {
        for (const Key &subkey : key->subkeys)
            names.append(subkey.name);
    }
    return names;
}

QVector<EmulatedRegistry::Value> EmulatedRegistry::values(const QStringList &path) const
{
    const Key *key = find(path);
    return key ? key->values : QVector<Value>();
}

QString EmulatedRegistry::value(const QStringList &path, const QString &name) const
{
    const Key *key = find(path);
    if (!key)
        return QString();
    const auto found = findNamed(key->values, name);
    return found == key->values.end() ? QString() : found->data;
}

void EmulatedRegistry::createKey(const QStringList &path)
{
    create(path);
}

void EmulatedRegistry::setValue(const QStringList &path, const QString &name, const QString &data)
{
    Key *key = create(path);
    const auto found = findNamed(key->values, name);
    if (found == key->values.end())
        key->values.append({name, data});
    else
        found->data = data;
}

void EmulatedRegistry::removeValue(const QStringList &path, const QString &name)
{
    if (Key *key = find(path))
        eraseNamed(key->values, name);
}

void EmulatedRegistry::removeKey(const QStringList &path)
{
    if (path.isEmpty())
        return;
    if (Key *parent = find(path.mid(0, path.size() - 1)))
        eraseNamed(parent->subkeys, path.last());
}

void EmulatedRegistry::clearKey(const QStringList &path)
{
    if (Key *key = find(path)) {
        key->values.clear();
        key->subkeys.clear();
    }
}

const EmulatedRegistry::Key *EmulatedRegistry::find(const QStringList &path) const
{
    const Key *key = &root;
    for (const QString &name : path) {
        const auto found = findNamed(key->subkeys, name);
        if (found == key->subkeys.end())
            return nullptr;
        key = &*found;
    }
    return key;
}

EmulatedRegistry::Key *EmulatedRegistry::find(const QStringList &path)
{
    return const_cast<Key *>(std::as_const(*this).find(path));
}

EmulatedRegistry::Key *EmulatedRegistry::create(const QStringList &path)
{
    Key *key = &root;
    for (const QString &name : path) {
        auto found = findNamed(key->subkeys, name);
        if (found == key->subkeys.end()) {
            const auto before = [](const Key &subkey, const QString &newName) {
                return subkey.name.compare(newName, Qt::CaseInsensitive) < 0;
            };
            found = key->subkeys.insert(
                std::lower_bound(key->subkeys.begin(), key->subkeys.end(), name, before),
                Key {name, {}, {}});
        }
        key = &*found;
    }
    return key;
}
