#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

// The entry in the list of installed programs: where it lies and what it
// holds. A new value of the entry is a row of values().
namespace UninstallEntry {

// The uninstall key prefix for a processor architecture; empty for an
// architecture that has none, which makes the entry a path without a root.
QString keyPrefix(int processorArchitecture);

// What the run that writes the entry knows, which its values are made of;
// paths as Windows writes them.
struct Facts
{
    QString installFolder; // with its trailing separator
    QString setupCopy;
    QString sourceFolder;
    QString version;
    quint32 sizeInKiB = 0;
    QDate written;
};

// As the registry holds it: REG_SZ or REG_DWORD.
enum class Type { Text, Number };

struct Value
{
    const char *name;
    Type type;
    QVariant (*from)(const Facts &facts);
};

// Every value, in the order written.
const std::vector<Value> &values();
// The value as it is written, of its type.
QVariant written(const Value &value, const Facts &facts);
// Whose presence tells that the entry is there.
const char *const presenceValue = "DisplayVersion";

} // namespace UninstallEntry
