#include "shortcuts.h"

#include "platform/platform.h"

#include <QFile>

namespace Shortcuts {

namespace {

QString currentLinkFile()
{
    return Platform::desktopFolder() + QStringLiteral("/Quor Vel Keelview.lnk");
}

QString legacyLinkFile()
{
    return Platform::desktopFolder() + QStringLiteral("/ZQ Keelview.lnk");
}

QString target(const QString &installDir)
{
    QString path = installDir + QStringLiteral("\\QuorvelKeelview.exe");
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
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
