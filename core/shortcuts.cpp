#include "shortcuts.h"
#include "productnames.h"
#include "windowspath.h"

#include "platform/platform.h"

#include <QFile>

namespace Shortcuts {

namespace {

QString currentLinkFile()
{
    return Platform::desktopFolder() + QLatin1Char('/') + ProductNames::link;
}

QString legacyLinkFile()
{
    return Platform::desktopFolder() + QLatin1Char('/') + ProductNames::legacyLink;
}

QString target(const QString &installDir)
{
    return WindowsPath::backslashed(installDir + QLatin1Char('\\') + ProductNames::applicationFile);
}

} // namespace

bool create(const QString &installDir)
{
    return Platform::createShellLink(target(installDir), currentLinkFile());
}

void removeShortcuts()
{
    QFile::remove(currentLinkFile());
    QFile::remove(legacyLinkFile());
}

} // namespace Shortcuts
