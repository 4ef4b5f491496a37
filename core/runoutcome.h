#pragma once

#include <optional>

// How a run ended, as its start-up checks or its sequences found. A new
// outcome is a value here and its row in exitCode.
struct RunOutcome
{
    enum Kind {
        Installed,
        Upgraded,
        Removed,
        // The payload's version is installed already, there was nothing to
        // remove, or the user left the offer.
        NothingToDo,
        // A newer version is installed, or the payload has none.
        Refused,
        Failed,
        // An upgrade found before its first change that it could not finish,
        // and changed nothing.
        UpgradeBlocked,
        UnsupportedSystem,
        AnotherSetupRunning,
        // An earlier run's journal could not be finished yet (a file in use):
        // nothing is installed over it, and tools retry.
        EarlierRunUnfinished,
        // An earlier run's journal could not be read: it was set aside for
        // support, and only the run that found it fails; the next starts clean.
        EarlierJournalSetAside,
        // Not run as an administrator.
        NotAllowed,
        // A switch asks for what the setup lacks.
        InvalidCommandLine,
        // The log asked for cannot be opened safely.
        LogUnavailable,
    };

    Kind kind = NothingToDo;
    // Something of the run waits for the next restart of the system.
    bool restartPending = false;
};

// A sequence's end, from the state it left (a SetupState) and how it failed,
// if it did; none while an upgrade goes on from its removal to its
// installation.
std::optional<RunOutcome> sequenceOutcome(int endState, bool restartNeeded, bool upgrade,
                                          RunOutcome::Kind failure = RunOutcome::Failed);

// The exit code that tells a deployment tool how an unattended run ended; an
// interactive run ends with 0 whatever happened.
int exitCode(const RunOutcome &outcome, bool unattended);

// The exit code, written to the log, after why the run ended where it says.
int loggedExitCode(const RunOutcome &outcome, bool unattended, const char *why = nullptr);
