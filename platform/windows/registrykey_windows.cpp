#include "platform/registrykey.h"
#include "platform/windows/win32.h"

#include <QSettings>

#include <utility>

namespace {

struct ReadLocation
{
    Win32::RegistryRoot root;
    QString key;
};

// A value's key below the location: "group/name" names a value in a subkey.
std::wstring keyOf(const ReadLocation &location, const QString &name)
{
    const QString group = name.section(QLatin1Char('/'), 0, -2);
    const QString key = group.isEmpty() ? location.key : location.key + QLatin1Char('\\') + group;
    return QString(key).replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString();
}

std::wstring valueNameOf(const QString &name)
{
    return name.section(QLatin1Char('/'), -1).toStdWString();
}

std::optional<RegistryKey::TypedValue> readTyped(const std::vector<ReadLocation> &lookup,
                                                 const QString &name)
{
    for (const ReadLocation &location : lookup) {
        Win32::RegistryValue value;
        if (Win32::readRegistryValue(location.root, keyOf(location, name), valueNameOf(name),
                                     value))
            return RegistryKey::TypedValue {
                quint32(value.type),
                QByteArray(reinterpret_cast<const char *>(value.data.data()),
                           int(value.data.size()))};
    }
    return std::nullopt;
}

// On Windows QSettings in the native format is the registry itself; typed
// values go to the same key through the registry's own calls.
class NativeRegistryKey final : public RegistryKey
{
public:
    template<class... Arguments>
    explicit NativeRegistryKey(ReadLocation location, Arguments &&...arguments)
        : location(std::move(location))
        , settings(std::forward<Arguments>(arguments)...)
    {
    }

    QVariant value(const QString &name) const override { return settings.value(name); }
    void setValue(const QString &name, const QVariant &value) override
    {
        settings.setValue(name, value);
    }
    std::optional<TypedValue> typedValue(const QString &name) const override
    {
        return readTyped({location}, name);
    }
    bool setTypedValue(const QString &name, const TypedValue &value) override
    {
        Win32::RegistryValue native;
        native.type = value.type;
        native.data.assign(value.data.begin(), value.data.end());
        return Win32::writeRegistryValue(location.root, keyOf(location, name), valueNameOf(name),
                                         native);
    }
    QStringList childGroups() const override { return settings.childGroups(); }
    QStringList allKeys() const override { return settings.allKeys(); }
    void remove(const QString &name) override { settings.remove(name); }
    void clear() override { settings.clear(); }
    bool sync() override
    {
        settings.sync();
        return settings.status() == QSettings::NoError;
    }

private:
    ReadLocation location;
    QSettings settings;
};

// QSettings' conversion of the registry types it writes and reads.
QVariant toVariant(const Win32::RegistryValue &value)
{
    const auto *characters = reinterpret_cast<const wchar_t *>(value.data.data());
    // The size is in bytes and a wchar_t takes two on Windows: 8 bytes are 4 characters, and an
    // odd last byte is dropped.
    const int length = int(value.data.size() / sizeof(wchar_t));
    switch (value.type) {
    case Win32::RegistryString:
    case Win32::RegistryExpandString:
        // The stored text may include its terminating null, so it is cut at the first one.
        return QString::fromWCharArray(characters, length).section(QChar(0), 0, 0);
    case Win32::RegistryMultiString:
        // Entries are separated by nulls and the list ends with an extra one: a, null, b, null,
        // null gives a and b.
        return QString::fromWCharArray(characters, length).split(QChar(0), Qt::SkipEmptyParts);
    case Win32::RegistryDword:
        // Data too short for the number gives an invalid variant instead of a read past its end.
        // The number is signed, so 0xFFFFFFFF comes out as -1.
        return value.data.size() >= 4 ? QVariant(*reinterpret_cast<const qint32 *>(characters))
                                      : QVariant();
    case Win32::RegistryQword:
        return value.data.size() >= 8 ? QVariant(*reinterpret_cast<const qint64 *>(characters))
                                      : QVariant();
    default:
        return QVariant();
    }
}

// The look-up of QSettings, read through handles opened for reading only.
class ReadOnlyRegistryKey final : public RegistryKey
{
public:
    explicit ReadOnlyRegistryKey(std::vector<ReadLocation> lookup)
        : lookup(std::move(lookup))
    {
    }

    QVariant value(const QString &name) const override
    {
        const QString group = name.section(QLatin1Char('/'), 0, -2);
        const std::wstring valueName = name.section(QLatin1Char('/'), -1).toStdWString();
        for (const ReadLocation &location : lookup) {
            const QString key =
                group.isEmpty() ? location.key : location.key + QLatin1Char('\\') + group;
            Win32::RegistryValue value;
            if (Win32::readRegistryValue(
                    location.root,
                    QString(key).replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString(),
                    valueName, value))
                return toVariant(value);
        }
        return QVariant();
    }
    void setValue(const QString &, const QVariant &) override { refused = true; }
    std::optional<TypedValue> typedValue(const QString &name) const override
    {
        return readTyped(lookup, name);
    }
    bool setTypedValue(const QString &, const TypedValue &) override
    {
        refused = true;
        return false;
    }
    QStringList childGroups() const override { return QStringList(); }
    QStringList allKeys() const override { return QStringList(); }
    void remove(const QString &) override { refused = true; }
    void clear() override { refused = true; }
    bool sync() override { return !refused; }

private:
    std::vector<ReadLocation> lookup;
    // Once set it is never cleared, so a single refused change makes each later sync() return
    // false.
    bool refused = false;
};

} // namespace

std::unique_ptr<RegistryKey> RegistryKey::openForReading(Scope scope, const QString &company,
                                                         const QString &product)
{
    const QString companyKey = QStringLiteral("Software\\") + company + QLatin1Char('\\');
    // The product's key comes before the company's defaults. The user scope thus gets four
    // locations, both user keys ahead of both machine keys, and the machine scope two.
    const QString keys[] = {companyKey + product,
                            companyKey + QStringLiteral("OrganizationDefaults")};
    std::vector<ReadLocation> lookup;
    if (scope == UserScope) {
        for (const QString &key : keys)
            lookup.push_back({Win32::RegistryRoot::CurrentUser, key});
    }
    for (const QString &key : keys)
        lookup.push_back({Win32::RegistryRoot::LocalMachine, key});
    return std::make_unique<ReadOnlyRegistryKey>(std::move(lookup));
}

std::unique_ptr<RegistryKey> RegistryKey::open(Scope scope, const QString &company,
                                               const QString &product)
{
    const QString key = QStringLiteral("Software\\") + company + QLatin1Char('\\') + product;
    if (scope == MachineScope)
        return std::make_unique<NativeRegistryKey>(
            ReadLocation {Win32::RegistryRoot::LocalMachine, key}, QSettings::SystemScope, company,
            product);
    return std::make_unique<NativeRegistryKey>(ReadLocation {Win32::RegistryRoot::CurrentUser, key},
                                               company, product);
}

std::unique_ptr<RegistryKey> RegistryKey::openPath(const QString &path)
{
    const QString root = path.section(QLatin1Char('\\'), 0, 0);
    const ReadLocation location {root == QLatin1String("HKEY_CURRENT_USER")
                                     ? Win32::RegistryRoot::CurrentUser
                                     : Win32::RegistryRoot::LocalMachine,
                                 path.section(QLatin1Char('\\'), 1)};
    return std::make_unique<NativeRegistryKey>(location, path, QSettings::NativeFormat);
}
