#pragma once

#include <QString>

// Paths below the install folder, given in either of the forms the setup keeps
// it in (SetupContext's installFolder, with a trailing "/", or installDir,
// without). An empty name gives the folder itself as it was given.
namespace InstallFolder {

// "/" separators, the form the setup keeps its own paths in.
QString path(const QString &folder, const QString &name = QString());
// "\" separators, for command lines, link targets and the uninstall entry.
QString windowsPath(const QString &folder, const QString &name = QString());

} // namespace InstallFolder
