#include "setuprun.h"
#include "earlierrun.h"
#include "mainwindow.h"
#include "removalcopy.h"
#include "setupswitches.h"
#include "switchtable.h"
#include "unattendedrun.h"

#include "core/runoutcome.h"
#include "core/setuplog.h"
#include "platform/platform.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The box waits for a click; the claim, held meanwhile, would keep every
// deployment out.
int showSwitchesInBox()
{
    QMessageBox::information(nullptr, SwitchTable::helpTitle(), SwitchTable::helpText());
    return exitCode(RunOutcome {}, false);
}

// Into the log when no one is there to read a message; the log ends with
// the exit code, as every unattended run's does.
int logSwitches()
{
    SetupLog::write(SwitchTable::helpText());
    return loggedExitCode(RunOutcome {}, true);
}

} // namespace

int runSetup(const QStringList &arguments)
{
    const SetupSwitches switches(arguments, Platform::hasVisibleDesktop());
    const UnattendedRun unattended(switches);
    if (const auto refused = unattended.refusedWithoutAdministrator(Platform::isUserAnAdmin()))
        return exitCode(*refused, true);
    if (switches.removal() && RemovalCopy::runsFromInstalledCopy()) {
        const int handedOver = RemovalCopy::continueFromCopy(arguments);
        if (handedOver != RemovalCopy::NotContinued)
            return handedOver;
    }
    if (switches.help() && !switches.unattended())
        return showSwitchesInBox();
    // A second setup would race the first over the same files and keys, and
    // its log, if it opened one, over the first one's.
    const bool claimed = Platform::claimSingleSetup();
    if (const auto refused = unattended.refusedWithoutClaim(claimed))
        return exitCode(*refused, true);
    if (switches.logAsked() && !SetupLog::open(switches.logFile()))
        return exitCode({RunOutcome::LogUnavailable}, true);
    SetupLog::write(QStringLiteral("started: ") + switches.text());
    if (switches.help())
        return logSwitches();
    // Only an unattended run says in its log why it ended here.
    const auto endedEarly = [&switches](const RunOutcome &outcome, const char *why) {
        return switches.unattended() ? loggedExitCode(outcome, true, why)
                                     : exitCode(outcome, false);
    };
    if (const auto refused = unattended.refusedCommandLine())
        return endedEarly(*refused, "no language for /lang=");
    if (!claimed && Platform::raiseRunningSetup())
        return endedEarly({RunOutcome::AnotherSetupRunning}, "another setup is running");
    const std::optional<EarlierRun::Blocked> blocked =
        claimed ? EarlierRun::finish() : std::nullopt;
    if (blocked && switches.unattended())
        return endedEarly({blocked->outcome}, blocked->why);
    // A window claims only once its action starts: one left open at its first
    // page must not keep every deployment waiting.
    if (claimed && !switches.unattended())
        Platform::releaseSingleSetup();
    MainWindow window(switches);
    if (!window.operatingSystemSupported())
        return endedEarly({RunOutcome::UnsupportedSystem}, "system not supported");
    // Without administrator rights the claim is out of reach anyway: the
    // window says what the user can do about that instead.
    if (!claimed && Platform::isUserAnAdmin())
        window.showSetupRunning();
    else if (blocked)
        window.showBlockedByEarlierRun(blocked->outcome);
    if (switches.mode() != SetupSwitches::Mode::Quiet && !window.endsAtOnce())
        window.show();
    return QApplication::exec();
}
