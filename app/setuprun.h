#pragma once

#include <QStringList>

// One run of the setup, from its arguments (without the program's own path)
// to its exit code, once the application object exists.
int runSetup(const QStringList &arguments);
