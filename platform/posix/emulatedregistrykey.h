#pragma once

#include "emulatedregistryfile.h"
#include "platform/registrykey.h"

#include <functional>
#include <vector>

// A key of the emulated registry that acts as QSettings does in the native
// format on Windows. As in the real registry, every change reaches its file at
// once, so keys open at the same time see each other's changes.
class EmulatedRegistryKey : public RegistryKey
{
public:
    struct Location
    {
        EmulatedRegistryFile file;
        QStringList path;
    };

    // Reads try the locations in order; writes go to the first. No locations:
    // the key names nothing, reads nothing and writes nothing.
    explicit EmulatedRegistryKey(std::vector<Location> lookup, bool readOnly = false);
    ~EmulatedRegistryKey() override;

    QVariant value(const QString &name) const override;
    void setValue(const QString &name, const QVariant &value) override;
    std::optional<TypedValue> typedValue(const QString &name) const override;
    bool setTypedValue(const QString &name, const TypedValue &value) override;
    QStringList childGroups() const override;
    QStringList allKeys() const override;
    void remove(const QString &name) override;
    void clear() override;
    bool sync() override;

private:
    void change(const std::function<void(EmulatedRegistry *, const QStringList &key)> &edit);

    std::vector<Location> lookup;
    bool deleteOnDestruction = false;
    bool changeLost = false;
    bool readOnly;
};
