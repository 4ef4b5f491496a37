#include "uninstallentry.h"

#include "core/productnames.h"
#include "platform/platform.h"

namespace UninstallEntry {

namespace {

// Unquoted, a path with blanks may start another program.
QString quoted(const QString &path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

// Inventory and detection tools read where the product lies, since when and
// which version as numbers; the list offers only the removal (a repair is
// the setup's /repair switch, which the entry does not carry); deployment
// tools run the quiet command to remove the product without anyone there.
const std::vector<Value> table = {
    {"EstimatedSize", Type::Number, [](const Facts &facts) { return QVariant(facts.sizeInKiB); }},
    {"DisplayName", Type::Text, [](const Facts &) { return QVariant(ProductNames::entryName); }},
    {"Publisher", Type::Text, [](const Facts &) { return QVariant(ProductNames::publisher); }},
    {presenceValue, Type::Text, [](const Facts &facts) { return QVariant(facts.version); }},
    {"InstallSource", Type::Text, [](const Facts &facts) { return QVariant(facts.sourceFolder); }},
    {"DisplayIcon", Type::Text, [](const Facts &facts) { return QVariant(facts.setupCopy); }},
    {"UninstallString", Type::Text,
     [](const Facts &facts) { return QVariant(quoted(facts.setupCopy)); }},
    {"QuietUninstallString", Type::Text,
     [](const Facts &facts) {
         return QVariant(quoted(facts.setupCopy) + QStringLiteral(" /uninstall /quiet"));
     }},
    {"InstallLocation", Type::Text,
     [](const Facts &facts) { return QVariant(facts.installFolder); }},
    {"InstallDate", Type::Text,
     [](const Facts &facts) {
         return QVariant(facts.written.toString(QStringLiteral("yyyyMMdd")));
     }},
    {"VersionMajor", Type::Number,
     [](const Facts &facts) { return QVariant(facts.version.section(QLatin1Char('.'), 0, 0)); }},
    {"VersionMinor", Type::Number,
     [](const Facts &facts) { return QVariant(facts.version.section(QLatin1Char('.'), 1, 1)); }},
    {"NoModify", Type::Number, [](const Facts &) { return QVariant(1); }},
    {"NoRepair", Type::Number, [](const Facts &) { return QVariant(1); }},
};

} // namespace

QString keyPrefix(int processorArchitecture)
{
    switch (processorArchitecture) {
    case Platform::ProcessorArchitecture::X86:
        return QStringLiteral(
            "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
    case Platform::ProcessorArchitecture::Ia64:
    case Platform::ProcessorArchitecture::Amd64:
    case Platform::ProcessorArchitecture::Arm64: // runs this 32-bit program as x64 does
        // Names the 32-bit view outright, where 64-bit Windows keeps the entries of 32-bit
        // programs.
        return QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\"
                              "CurrentVersion\\Uninstall\\");
    default:
        return QString();
    }
}

const std::vector<Value> &values()
{
    return table;
}

QVariant written(const Value &value, const Facts &facts)
{
    const QVariant made = value.from(facts);
    return value.type == Type::Number ? QVariant(made.toInt()) : QVariant(made.toString());
}

} // namespace UninstallEntry
