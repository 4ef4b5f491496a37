#include "shortcuts.h"
#include "installfolder.h"
#include "journal.h"
#include "productfolder.h"
#include "productnames.h"
#include "setuplog.h"

#include "platform/platform.h"

#include <QDir>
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
    const QByteArray saved = savable(linkFile);
    if (!saved.isEmpty() && journal->linkRemoved(linkFile, saved))
        Platform::deleteFile(linkFile);
}

QString startMenuEntry()
{
    return Platform::commonProgramsFolder() + QLatin1Char('/') + ProductNames::link;
}

bool createAt(const QString &linkFile, const QString &installDir, Journal *journal)
{
    // What the removal of the links left at the name is the user's.
    if (standsAt(linkFile)) {
        SetupLog::write(QStringLiteral("no link made over what stands at ") + linkFile);
        return true;
    }
    return journal->linkCreated(linkFile, [&installDir, &linkFile] {
        return Platform::createShellLink(target(installDir), linkFile);
    });
}

} // namespace

bool create(const QString &installDir, Journal *journal)
{
    return createAt(linkFolder() + QLatin1Char('/') + ProductNames::link, installDir, journal);
}

bool createStartMenuEntry(const QString &installDir, Journal *journal)
{
    return createAt(startMenuEntry(), installDir, journal);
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
    return links << startMenuEntry();
}

// What cannot be saved (a folder, a file that cannot be read or is larger
// than any link) is not the setup's to remove: it stays.
QByteArray savable(const QString &linkFile)
{
    if (!standsAt(linkFile))
        return QByteArray();
    const QByteArray saved = Platform::saveShellLink(linkFile);
    if (saved.isEmpty() || saved.size() > largestLink) {
        SetupLog::write(QStringLiteral("left in place, not a link that could be put back: ")
                        + linkFile);
        return QByteArray();
    }
    return saved;
}

bool standsAt(const QString &linkFile)
{
    const QFileInfo link(linkFile);
    return QDir(link.path())
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
        .contains(link.fileName(), Qt::CaseInsensitive);
}

void removeShortcuts(Journal *journal)
{
    for (const QString &linkFile : linkFiles(Platform::isSystemAccount()))
        remove(linkFile, journal);
}

} // namespace Shortcuts
