#include "installationcheck.h"

#include "core/filehelper.h"
#include "core/fileoperations.h"
#include "core/installfolder.h"
#include "core/payloadfiles.h"
#include "core/productnames.h"
#include "core/setupcontext.h"
#include "registry/settings.h"

namespace InstallationCheck {

QStringList missing(SetupContext &context)
{
    const QString &folder = context.installFolder;
    ManifestRules rules;
    QStringList absent;
    if (context.fileHelper->ParseManifest(rules))
        absent = PayloadFiles::missing(folder, rules);
    const QString setupCopy = InstallFolder::path(folder, ProductNames::setupFile);
    if (!FileStandsAt(setupCopy))
        absent.append(setupCopy);
    if (!context.settings->UninstallEntryPresent())
        absent.append(QStringLiteral("the uninstall entry"));
    return absent;
}

} // namespace InstallationCheck
