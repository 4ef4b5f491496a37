#include "platform/registrykey.h"

#include <QSettings>

#include <utility>

namespace {

// On Windows QSettings in the native format is the registry itself.
class NativeRegistryKey final : public RegistryKey
{
public:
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
    void remove(const QString &name) override { settings.remove(name); }
    void clear() override { settings.clear(); }
    bool sync() override
    {
        settings.sync();
        return settings.status() == QSettings::NoError;
    }

private:
    QSettings settings;
};

} // namespace

std::unique_ptr<RegistryKey> RegistryKey::open(Scope scope, const QString &company,
                                               const QString &product)
{
    if (scope == MachineScope)
        return std::make_unique<NativeRegistryKey>(QSettings::SystemScope, company, product);
    return std::make_unique<NativeRegistryKey>(company, product);
}

std::unique_ptr<RegistryKey> RegistryKey::openPath(const QString &path)
{
    return std::make_unique<NativeRegistryKey>(path, QSettings::NativeFormat);
}
