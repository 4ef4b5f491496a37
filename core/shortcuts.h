#pragma once

#include <QString>

// The desktop shortcut to the installed application.
namespace Shortcuts {

// A link to the application in installDir.
bool create(const QString &installDir);
// Removes the current and the legacy shortcut; a shortcut named otherwise stays.
void removeShortcuts();

} // namespace Shortcuts
