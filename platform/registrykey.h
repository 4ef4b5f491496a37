#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

// One open registry key, with the behaviour of QSettings in the native format
// on Windows, which is what the settings store is written against.
class RegistryKey
{
public:
    enum Scope { MachineScope, UserScope };

    // Software\<company>\<product> of the scope, read with QSettings' fallbacks
    // (OrganizationDefaults, and for the user scope the machine keys after it).
    static std::unique_ptr<RegistryKey> open(Scope scope, const QString &company,
                                             const QString &product);
    // The same key for reading only: neither opening nor reading creates a key
    // (QSettings creates the first key of its look-up as soon as it reads), and
    // every change is refused, which sync() then reports.
    static std::unique_ptr<RegistryKey> openForReading(Scope scope, const QString &company,
                                                       const QString &product);
    // A key addressed by its full path, such as
    // "HKEY_LOCAL_MACHINE\SOFTWARE\Quor Vel"; no fallbacks.
    static std::unique_ptr<RegistryKey> openPath(const QString &path);

    virtual ~RegistryKey() = default;

    // An invalid QVariant when no key in the look-up chain holds the value.
    virtual QVariant value(const QString &name) const = 0;
    // QString values become REG_SZ, int values REG_DWORD.
    virtual void setValue(const QString &name, const QVariant &value) = 0;

    // A value as the registry keeps it, whatever its type: what a run puts
    // back must come back as it was, where QSettings would read REG_BINARY,
    // REG_MULTI_SZ, REG_QWORD and REG_EXPAND_SZ as something else.
    struct TypedValue
    {
        quint32 type = 0; // REG_SZ 1, REG_EXPAND_SZ 2, REG_BINARY 3, REG_DWORD 4, ...
        QByteArray data; // the bytes as the registry holds them
        bool operator==(const TypedValue &other) const
        {
            return type == other.type && data == other.data;
        }
    };
    // Nothing when no key in the look-up chain holds the value.
    virtual std::optional<TypedValue> typedValue(const QString &name) const = 0;
    // Written at once; false when it did not reach the registry.
    virtual bool setTypedValue(const QString &name, const TypedValue &value) = 0;
    virtual QStringList childGroups() const = 0;
    // The names of every value of the key and its subkeys, a subkey's as
    // "subkey/name", as QSettings::allKeys gives them.
    virtual QStringList allKeys() const = 0;
    // Removes a value or a subkey with its subtree.
    virtual void remove(const QString &name) = 0;
    // Removes every value and subkey; the key itself goes when the object is destroyed.
    virtual void clear() = 0;
    // False when a change made through this object did not reach the registry.
    virtual bool sync() = 0;
};
