#pragma once

// A run cut off (a crash, a tool's time-out, a power cut) left its journal:
// the machine is made whole again once the run holds the single-setup claim
// and before it reads the record.
namespace EarlierRun {

// False when the journal could not be finished yet (a file in use): it stays
// for the next start, and nothing is to be installed over it.
bool finish();

} // namespace EarlierRun
