#pragma once

#include <QString>

// Paths as texts in Windows' own form, whatever system the setup runs on.
// QDir::toNativeSeparators gives the form of the system the program runs on
// ("/" on the emulated host) and suits paths handed to the file system;
// these suit texts that Windows programs or stored records read: command
// lines, link targets and the uninstall entry.
namespace WindowsPath {

// "\" separators.
QString backslashed(QString path);
// "/" separators, the form the setup keeps its own paths in.
QString slashed(QString path);
// One argument of a command line, in double quotes, as Windows programs
// split it again: backslashes are doubled only in front of a quote.
QString quotedArgument(const QString &argument);

} // namespace WindowsPath
