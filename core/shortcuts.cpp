#include "shortcuts.h"
#include "journal.h"
#include "productnames.h"
#include "windowspath.h"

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
    return WindowsPath::backslashed(installDir + QLatin1Char('\\') + ProductNames::applicationFile);
}

// A link the run removes is written back as it was when the run fails.
void remove(const QString &linkFile, Journal *journal)
{
    const QByteArray saved = Platform::saveShellLink(linkFile);
    if (saved.isEmpty() || journal->linkRemoved(linkFile, saved))
        QFile::remove(linkFile);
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
void removeShortcuts(Journal *journal)
{
    for (const QString &folder : {Platform::desktopFolder(), Platform::commonDesktopFolder()}) {
        for (const QString &name : {ProductNames::link, ProductNames::legacyLink})
            remove(folder + QLatin1Char('/') + name, journal);
    }
}

} // namespace Shortcuts
