#pragma once

#include <QStringList>

// A removal run from the setup copy in the install folder would leave that
// copy, which Windows keeps while it runs, for the next restart, and end with
// 3010 every time. It continues from a copy in a temporary folder of its own
// instead, which deployment tools wait for through this process.
namespace RemovalCopy {

// The run was not handed over: no copy could be made or started.
constexpr int NotContinued = -1;

// True when this program is the setup copy in the install folder.
bool runsFromInstalledCopy();
// The removal, run from the copy and waited for: its exit code, or NotContinued.
int continueFromCopy(const QStringList &arguments);

} // namespace RemovalCopy
