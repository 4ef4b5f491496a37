#pragma once

#include <QString>

class Journal;

// The desktop shortcut to the installed application.
namespace Shortcuts {

// A link to the application in installDir.
bool create(const QString &installDir, Journal *journal);
// Removes the current and the legacy shortcut; a shortcut named otherwise stays.
void removeShortcuts(Journal *journal);

} // namespace Shortcuts
