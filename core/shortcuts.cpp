#include "shortcuts.h"
#include "journal.h"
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
    const QString linkFile = currentLinkFile();
    if (!Platform::createShellLink(target(installDir), linkFile))
        return false;
    journal->record(QStringLiteral("created link ") + linkFile,
                    [linkFile] { return QFile::remove(linkFile) || !QFile::exists(linkFile); });
    return true;
}

void removeShortcuts(Journal *journal)
{
    remove(currentLinkFile(), journal);
    remove(legacyLinkFile(), journal);
}

} // namespace Shortcuts
