#pragma once

#include <QString>

// The desktop shortcut to the installed application.
namespace Shortcuts {

QString currentLinkFile();
QString legacyLinkFile();
// The application in installDir, with backslashes.
QString target(const QString &installDir);
bool create(const QString &installDir);
// Removes the current and the legacy shortcut; a shortcut named otherwise stays.
void removeShortcuts();

} // namespace Shortcuts
