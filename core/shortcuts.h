#pragma once

#include <QString>

class Journal;

// The desktop shortcut to the installed application.
namespace Shortcuts {

// A link to the application in installDir, on the desktop of the user who
// runs the setup, or on the one every user sees for the system account.
bool create(const QString &installDir, Journal *journal);
// Removes the current and the legacy shortcut from both desktops, and under
// the system account from every user's; a shortcut named otherwise stays.
void removeShortcuts(Journal *journal);

} // namespace Shortcuts
