#pragma once

#include "setupswitches.h"

#include "core/runoutcome.h"

#include <optional>

// What a run started by a deployment tool does, decided as the window's first
// state would be but without a window: which sequence it runs and how it
// ended. runSetup asks it at the start, the window after each sequence.
class UnattendedRun
{
public:
    enum class Sequence { None, Installation, Removal, Upgrade };

    // Either a sequence to run, or none and how the run ends at once.
    struct Start
    {
        Sequence sequence = Sequence::None;
        RunOutcome outcome;
    };

    explicit UnattendedRun(const SetupSwitches &switches);

    // The start-up checks, in their order: the first before the claim on the
    // single setup, the second after it. None for an interactive run.
    std::optional<RunOutcome> refusedWithoutAdministrator(bool administrator) const;
    std::optional<RunOutcome> refusedWithoutClaim(bool claimed) const;

    // For the payload's version against the recorded one (a VersionComparison).
    Start start(int versionComparison) const;
    // A sequence has ended in the given state: how the run ended, or none
    // while it goes on.
    std::optional<RunOutcome> sequenceEnded(int endState, bool restartNeeded,
                                            int versionComparison) const;

private:
    SetupSwitches switches;
};
