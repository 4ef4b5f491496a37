#pragma once

#include <QString>
#include <QStringList>

class Journal;

// The desktop shortcut and the Start-menu entry of the installed application.
namespace Shortcuts {

// A link to the application in installDir, on the desktop of the user who
// runs the setup, or on the one every user sees for the system account.
bool create(const QString &installDir, Journal *journal);
// The same link in the Start menu's programs folder of all users.
bool createStartMenuEntry(const QString &installDir, Journal *journal);
// Removes the current and the legacy shortcut from both desktops, and under
// the system account from every user's, and the Start-menu entry; a shortcut
// named otherwise stays.
void removeShortcuts(Journal *journal);
// The current and the legacy link of both desktops and, with everyUser, of
// every user's, as a removal under the system account takes them; then the
// Start-menu entry.
QStringList linkFiles(bool everyUser);
// Whether anything stands at the name, by its folder's listing: on Windows Qt
// takes any name ending in ".lnk" for a shortcut, whether one stands there or not.
bool standsAt(const QString &linkFile);
// What stands at a link's name as it can be written back; empty for what
// is no link of the setup's to remove.
QByteArray savable(const QString &linkFile);
// The bytes a saved link may take in the journal: a shell link takes a few KiB.
constexpr int largestLink = 256 << 10;

} // namespace Shortcuts
