#include "shortcuts.h"
#include "installfolder.h"
#include "journal.h"
#include "productnames.h"

#include "platform/platform.h"

#include <QFile>

namespace Shortcuts {

namespace {

// A run as the system account, as deployment tools run setups, has no
// desktop that anyone sees: its link goes where every user sees it.
QString linkFolder()
{
    return Platform::isSystemAccount() ? Platform::commonDesktopFolder()
                                       : Platform::desktopFolder();
}

QString target(const QString &installDir)
{
    return InstallFolder::windowsPath(installDir, ProductNames::applicationFile);
}

// A link the run removes is written back as it was when the run fails.
void remove(const QString &linkFile, Journal *journal)
{
    const QByteArray saved = Platform::saveShellLink(linkFile);
    if (QFile::remove(linkFile) && !saved.isEmpty())
        journal->record(QStringLiteral("removed link ") + linkFile,
                        [linkFile, saved] { return Platform::restoreShellLink(linkFile, saved); });
}

} // namespace

bool create(const QString &installDir, Journal *journal)
{
    const QString linkFile = linkFolder() + QLatin1Char('/') + ProductNames::link;
    if (!Platform::createShellLink(target(installDir), linkFile))
        return false;
    journal->record(QStringLiteral("created link ") + linkFile,
                    [linkFile] { return QFile::remove(linkFile) || !QFile::exists(linkFile); });
    return true;
}

// From both desktops: the installation may have run as the system account.
void removeShortcuts(Journal *journal)
{
    for (const QString &folder : {Platform::desktopFolder(), Platform::commonDesktopFolder()}) {
        for (const QString &name : {ProductNames::link, ProductNames::legacyLink})
            remove(folder + QLatin1Char('/') + name, journal);
    }
}

} // namespace Shortcuts
