/*
 * Carries a run's end from the sequence state to the process exit code. sequenceOutcome turns an
 * end state into a RunOutcome, exitCode maps that to a number, and loggedExitCode records the same
 * number before returning it. None of them keeps state between calls.
 */
#include "runoutcome.h"
#include "installercommand.h"
#include "setuplog.h"
#include "setupstate.h"

namespace ExitCode = InstallerCommand::ExitCode;

std::optional<RunOutcome> sequenceOutcome(int endState, bool restartNeeded, bool upgrade,
                                          RunOutcome::Kind failure)
{
    switch (endState) {
    case InstallDone:
        return RunOutcome {upgrade ? RunOutcome::Upgraded : RunOutcome::Installed, restartNeeded};
    case UninstallDone:
        return RunOutcome {RunOutcome::Removed, restartNeeded};
    case InstallFailed:
    case UninstallFailed:
        // The caller's failure kind passes through unchanged; restartNeeded goes along, though
        // exitCode reads it only for the three successful kinds.
        return RunOutcome {failure, restartNeeded};
    default:
        // Any other state is no end, so the caller gets no outcome yet.
        return std::nullopt;
    }
}

int exitCode(const RunOutcome &outcome, bool unattended)
{
    if (!unattended)
        return ExitCode::Success;
    // Without a default label, a compiler that checks enum switches can point out a kind that has
    // no row here.
    switch (outcome.kind) {
    case RunOutcome::Installed:
    case RunOutcome::Upgraded:
    case RunOutcome::Removed:
        return outcome.restartPending ? ExitCode::RestartRequired : ExitCode::Success;
    case RunOutcome::NothingToDo:
        return ExitCode::Success;
    case RunOutcome::Refused:
        return ExitCode::AlreadyInstalled;
    case RunOutcome::Failed:
    case RunOutcome::UpgradeBlocked:
    case RunOutcome::UnsupportedSystem:
    case RunOutcome::EarlierJournalSetAside:
        return ExitCode::Failure;
    case RunOutcome::AnotherSetupRunning:
    case RunOutcome::EarlierRunUnfinished:
        return ExitCode::AnotherInstallation;
    case RunOutcome::NotAllowed:
        // Access denied tells a deployment tool why, where a plain failure would not.
        return ExitCode::AccessDenied;
    case RunOutcome::InvalidCommandLine:
        return ExitCode::InvalidCommandLine;
    case RunOutcome::LogUnavailable:
        return ExitCode::OpenLogFailed;
    }
    // Reached only by a value outside the enumeration, which then counts as a failure.
    return ExitCode::Failure;
}

int loggedExitCode(const RunOutcome &outcome, bool unattended, const char *why)
{
    const int code = exitCode(outcome, unattended);
    const QString line = QStringLiteral("exit code %1").arg(code);
    // An interactive run that failed logs the success code too, so why is what tells the reader
    // more.
    SetupLog::write(why ? QLatin1String(why) + QStringLiteral(": ") + line : line);
    return code;
}
