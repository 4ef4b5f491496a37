#pragma once

#include "core/runoutcome.h"

#include <optional>

// A run cut off (a crash, a tool's time-out, a power cut) left its journal:
// the machine is made whole again once the run holds the single-setup claim
// and before it reads the record.
namespace EarlierRun {

// What keeps the run that found the journal from going on, and why, for its log.
struct Blocked
{
    RunOutcome::Kind outcome;
    const char *why;
};

// None once the machine is whole. A journal that cannot be finished yet (a
// file in use) stays for the next start, and nothing is installed over it; one
// that cannot be read is set aside, and only the run that found it ends there.
std::optional<Blocked> finish();

} // namespace EarlierRun
