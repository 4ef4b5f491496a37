#pragma once

#include "setupswitches.h"

#include "core/runoutcome.h"

#include <QStringList>

#include <functional>
#include <optional>

// What a run started by a deployment tool does, decided as the window's first
// state would be but without a window: which sequence it runs and how it
// ended. runSetup asks it at the start, UnattendedDriver to start and after
// each sequence.
class UnattendedRun
{
public:
    enum class Sequence { None, Installation, Removal, Upgrade, Repair, DesktopLink };

    // Either a sequence to run, or none and how the run ends at once.
    struct Start
    {
        Sequence sequence = Sequence::None;
        RunOutcome outcome;
    };

    explicit UnattendedRun(const SetupSwitches &switches);

    // The start-up checks, in their order: the first two before the claim on
    // the single setup, the last after it. None for an interactive run.
    std::optional<RunOutcome> refusedCommandLine() const;
    std::optional<RunOutcome> refusedWithoutAdministrator(bool administrator) const;
    std::optional<RunOutcome> refusedWithoutClaim(bool claimed) const;

    // For the payload's version against the recorded one (a VersionComparison);
    // missing tells what an installation of the same version lacks.
    Start start(
        int versionComparison,
        const std::function<QStringList()> &missing = [] { return QStringList(); }) const;
    // A sequence has ended in the given state, and failed as failure says if
    // it failed: how the run ended, or none while it goes on.
    std::optional<RunOutcome> sequenceEnded(int endState, bool restartNeeded, int versionComparison,
                                            RunOutcome::Kind failure = RunOutcome::Failed) const;

private:
    SetupSwitches switches;
};
