#pragma once

#include <QString>

// The log an administrator asks for with /log: each step of the run and what
// failed, one line each. Without a log file nothing is written anywhere.
namespace SetupLog {

// Starts the log in a new or emptied file; false when it cannot be opened
// safely (see Platform::openLogFile).
bool open(const QString &file);
void write(const QString &line);
// Whether anything written goes anywhere: what only the log needs is not gathered otherwise.
bool isOpen();

} // namespace SetupLog
