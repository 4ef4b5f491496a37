#include "shortcuts.h"
#include "installfolder.h"
#include "journal.h"
#include "productfolder.h"
#include "productnames.h"

#include "platform/platform.h"

#include <QFileInfo>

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
    if (saved.isEmpty() || journal->linkRemoved(linkFile, saved))
        Platform::deleteFile(linkFile);
}

} // namespace

bool create(const QString &installDir, Journal *journal)
{
    const QString linkFile = linkFolder() + QLatin1Char('/') + ProductNames::link;
    return journal->linkCreated(linkFile, [&installDir, &linkFile] {
        return Platform::createShellLink(target(installDir), linkFile);
    });
}

// From both desktops: the installation may have run as the system account.
// The system account also takes them from every user's desktop, where an
// installation by that user put them; never through a folder that a user
// made a link to somewhere else.
QStringList linkFiles(bool everyUser)
{
    QStringList folders {Platform::desktopFolder(), Platform::commonDesktopFolder()};
    if (everyUser) {
        for (const QString &folder : Platform::userProfileDesktops()) {
            const QFileInfo desktop(folder);
            if (!ProductFolder::isLinked(desktop)
                && !ProductFolder::isLinked(QFileInfo(desktop.path())))
                folders << folder;
        }
    }
    QStringList links;
    for (const QString &folder : folders) {
        for (const QString &name : {ProductNames::link, ProductNames::legacyLink})
            links << folder + QLatin1Char('/') + name;
    }
    return links;
}

void removeShortcuts(Journal *journal)
{
    for (const QString &linkFile : linkFiles(Platform::isSystemAccount()))
        remove(linkFile, journal);
}

} // namespace Shortcuts
