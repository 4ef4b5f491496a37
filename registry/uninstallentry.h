#pragma once

#include <QString>

// Where the entry in the list of installed programs lies.
namespace UninstallEntry {

// The uninstall key prefix for a processor architecture; empty for an
// architecture that has none, which makes the entry a path without a root.
QString keyPrefix(int processorArchitecture);

} // namespace UninstallEntry
