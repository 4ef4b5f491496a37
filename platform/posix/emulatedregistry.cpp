/*
 * Keeps one hive as a tree of keys in which each list of values or subkeys is a vector plus a hash
 * from case-folded name to position. Paths are walked from the root one name at a time: look-ups
 * and removals go through find and treat a missing key as empty or already done, while createKey
 * and setValue go through create, which makes what is missing. The pointers these hand out point
 * into the vectors, so they must not be kept across a later add or remove in the same list.
 */
#include "emulatedregistry.h"

#include <algorithm>
#include <utility>

template<typename Item> int EmulatedRegistry::Named<Item>::indexOf(const QString &name) const
{
    return index.value(name.toCaseFolded(), -1);
}

template<typename Item> Item *EmulatedRegistry::Named<Item>::find(const QString &name)
{
    const int at = indexOf(name);
    return at < 0 ? nullptr : &items[size_t(at)];
}

template<typename Item> const Item *EmulatedRegistry::Named<Item>::find(const QString &name) const
{
    const int at = indexOf(name);
    return at < 0 ? nullptr : &items[size_t(at)];
}

// Does not look for an existing item: callers call find first, since a duplicate name would leave
// the older item in the list but out of reach by name. The position is taken before the push, when
// the size is still the new item's index.
template<typename Item> Item &EmulatedRegistry::Named<Item>::add(Item item)
{
    index.insert(item.name.toCaseFolded(), int(items.size()));
    items.push_back(std::move(item));
    return items.back();
}

template<typename Item> void EmulatedRegistry::Named<Item>::remove(const QString &name)
{
    const int at = indexOf(name);
    if (at < 0)
        return;
    items.erase(items.begin() + at);
    index.remove(name.toCaseFolded());
    // Items behind the erased one have moved down by one, so their stored positions must follow:
    // with a=0, b=1, c=2, removing b leaves a=0, c=1.
    for (int &position : index) {
        if (position > at)
            --position;
    }
}

template<typename Item> void EmulatedRegistry::Named<Item>::clear()
{
    items.clear();
    index.clear();
}

bool EmulatedRegistry::hasKey(const QStringList &path) const
{
    return find(path) != nullptr;
}

// Windows lists subkeys sorted without regard to case.
QStringList EmulatedRegistry::subkeys(const QStringList &path) const
{
    QStringList names;
    if (const Key *key = find(path)) {
        for (const Key &subkey : key->subkeys.items)
            names.append(subkey.name);
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QVector<EmulatedRegistry::Value> EmulatedRegistry::values(const QStringList &path) const
{
    const Key *key = find(path);
    return key ? QVector<Value>(key->values.items.begin(), key->values.items.end())
               : QVector<Value>();
}

QString EmulatedRegistry::value(const QStringList &path, const QString &name) const
{
    const Key *key = find(path);
    const Value *found = key ? key->values.find(name) : nullptr;
    return found ? found->data : QString();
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
    // An existing value keeps its place and the case of its name; only the data changes.
    if (Value *found = key->values.find(name))
        found->data = data;
    else
        key->values.add({name, data});
    return true;
}

void EmulatedRegistry::removeValue(const QStringList &path, const QString &name)
{
    if (Key *key = find(path))
        key->values.remove(name);
}

void EmulatedRegistry::removeKey(const QStringList &path)
{
    // The empty path is the root, which has no parent to be removed from; clearKey with that path
    // empties the whole hive instead.
    if (path.isEmpty())
        return;
    if (Key *parent = find(path.mid(0, path.size() - 1)))
        parent->subkeys.remove(path.last());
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
        key = key->subkeys.find(name);
        if (!key)
            return nullptr;
    }
    return key;
}

EmulatedRegistry::Key *EmulatedRegistry::find(const QStringList &path)
{
    // The cast is sound because this object is not const here; without as_const the call would
    // pick this same overload and recurse without end.
    return const_cast<Key *>(std::as_const(*this).find(path));
}

// Windows refuses keys deeper than its limit and longer names.
EmulatedRegistry::Key *EmulatedRegistry::create(const QStringList &path)
{
    if (path.size() > maxDepth)
        return nullptr;
    Key *key = &root;
    for (const QString &name : path) {
        // Names are checked as the walk reaches them, so parents made before a refused name stay.
        if (name.isEmpty() || name.size() > maxKeyNameLength)
            return nullptr;
        Key *found = key->subkeys.find(name);
        key = found ? found : &key->subkeys.add(Key {name, {}, {}});
    }
    return key;
}
