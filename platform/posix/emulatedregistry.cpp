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

// Subkeys are kept sorted, so a file with many siblings reads in n log n.
template<typename Keys> auto lowerBound(Keys &keys, const QString &name)
{
    return std::lower_bound(keys.begin(), keys.end(), name, [](const auto &key, const QString &n) {
        return key.name.compare(n, Qt::CaseInsensitive) < 0;
    });
}

template<typename Keys> auto findKey(Keys &keys, const QString &name)
{
    const auto found = lowerBound(keys, name);
    return found != keys.end() && sameName(found->name, name) ? found : keys.end();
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

bool EmulatedRegistry::createKey(const QStringList &path)
{
    return create(path) != nullptr;
}

bool EmulatedRegistry::setValue(const QStringList &path, const QString &name, const QString &data)
{
    Key *key = create(path);
    if (!key || name.size() > maxValueNameLength)
        return false;
    const auto found = findNamed(key->values, name);
    if (found == key->values.end())
        key->values.append({name, data});
    else
        found->data = data;
    return true;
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
    if (Key *parent = find(path.mid(0, path.size() - 1))) {
        const auto found = findKey(parent->subkeys, path.last());
        if (found != parent->subkeys.end())
            parent->subkeys.erase(found);
    }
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
        const auto found = findKey(key->subkeys, name);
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

// Windows refuses keys deeper than its limit and longer names.
EmulatedRegistry::Key *EmulatedRegistry::create(const QStringList &path)
{
    if (path.size() > maxDepth)
        return nullptr;
    Key *key = &root;
    for (const QString &name : path) {
        if (name.isEmpty() || name.size() > maxKeyNameLength)
            return nullptr;
        auto found = lowerBound(key->subkeys, name);
        if (found == key->subkeys.end() || !sameName(found->name, name))
            found = key->subkeys.insert(found, Key {name, {}, {}});
        key = &*found;
    }
    return key;
}
