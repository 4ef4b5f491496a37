/*
 * Gives access to the Windows registry through two classes behind one interface. Keys that may be
 * changed are a thin wrapper around QSettings, which brings its own look-up and conversion. Keys
 * for reading only walk an ordered list of locations, read each through Win32 and convert the raw
 * bytes here. The static functions at the end pick the class and, for reading, build the list.
 */
#include "platform/registrykey.h"
#include "platform/windows/win32.h"

#include <QSettings>

#include <utility>

namespace {

// On Windows QSettings in the native format is the registry itself.
class NativeRegistryKey final : public RegistryKey
{
public:
    // Passes its arguments straight to a QSettings constructor, so one class serves both a scope
    // with company and product and a full path. QSettings cannot be copied, so it has to be built
    // in place.
    template<class... Arguments>
    explicit NativeRegistryKey(Arguments &&...arguments)
        : settings(std::forward<Arguments>(arguments)...)
    {
    }

    QVariant value(const QString &name) const override { return settings.value(name); }
    void setValue(const QString &name, const QVariant &value) override
    {
        settings.setValue(name, value);
    }
    QStringList childGroups() const override { return settings.childGroups(); }
    QStringList allKeys() const override { return settings.allKeys(); }
    void remove(const QString &name) override { settings.remove(name); }
    void clear() override { settings.clear(); }
    bool sync() override
    {
        settings.sync();
        // Asked after the sync, so that an error met while syncing counts too.
        return settings.status() == QSettings::NoError;
    }

private:
    QSettings settings;
};

struct ReadLocation
{
    Win32::RegistryRoot root;
    QString key;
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
        // For "a/b/c" the group is "a/b" and the value name is "c". A name without a slash has an
        // empty group and is read from the location's own key.
        const QString group = name.section(QLatin1Char('/'), 0, -2);
        const std::wstring valueName = name.section(QLatin1Char('/'), -1).toStdWString();
        for (const ReadLocation &location : lookup) {
            const QString key =
                group.isEmpty() ? location.key : location.key + QLatin1Char('\\') + group;
            Win32::RegistryValue value;
            // The first location that holds the value decides, even if its type is one that
            // toVariant answers with an invalid variant.
            if (Win32::readRegistryValue(
                    location.root,
                    QString(key).replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString(),
                    valueName, value))
                return toVariant(value);
        }
        return QVariant();
    }
    void setValue(const QString &, const QVariant &) override { refused = true; }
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
    if (scope == MachineScope)
        return std::make_unique<NativeRegistryKey>(QSettings::SystemScope, company, product);
    // Without a scope argument QSettings takes the user scope, with the machine's keys as
    // fallbacks.
    return std::make_unique<NativeRegistryKey>(company, product);
}

std::unique_ptr<RegistryKey> RegistryKey::openPath(const QString &path)
{
    // NativeFormat makes QSettings read path as a registry key and not as the name of a settings
    // file.
    return std::make_unique<NativeRegistryKey>(path, QSettings::NativeFormat);
}
