#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// One registry hive in memory. Key and value names match case-insensitively and
// keep the case they were first written with; values keep their write order.
// Data is held as regedit writes it after "=" ("\"text\"", "dword:0000000a",
// "hex(2):..."), so types this model does not know survive a rewrite.
class EmulatedRegistry
{
public:
    struct Value
    {
        QString name; // empty for the key's default value
        QString data;
    };

    bool hasKey(const QStringList &path) const;
    QStringList subkeys(const QStringList &path) const; // in the order Windows lists them
    QVector<Value> values(const QStringList &path) const;
    QString value(const QStringList &path, const QString &name) const; // null when absent

    // Windows' limits: deeper keys and longer names are refused.
    static constexpr int maxDepth = 512;
    static constexpr int maxKeyNameLength = 255;
    static constexpr int maxValueNameLength = 16383;

    // False beyond the limits.
    bool createKey(const QStringList &path); // with its missing parents
    bool setValue(const QStringList &path, const QString &name, const QString &data);
    void removeValue(const QStringList &path, const QString &name);
    void removeKey(const QStringList &path); // with its subtree
    void clearKey(const QStringList &path); // every value and subkey

private:
    // Items (values or subkeys) in the order they were made, found by their
    // case-folded name: a file with many thousand of either reads in time
    // linear in its size.
    template<typename Item> struct Named
    {
        std::vector<Item> items;
        QHash<QString, int> index;

        int indexOf(const QString &name) const; // -1 when absent
        Item *find(const QString &name);
        const Item *find(const QString &name) const;
        Item &add(Item item);
        void remove(const QString &name);
        void clear();
    };

    struct Key
    {
        QString name;
        Named<Value> values;
        Named<Key> subkeys;
    };

    const Key *find(const QStringList &path) const;
    Key *find(const QStringList &path);
    Key *create(const QStringList &path);

    Key root;
};
