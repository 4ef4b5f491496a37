#include "setuprun.h"
#include "mainwindow.h"
#include "setupswitches.h"
#include "unattendedrun.h"

#include "core/runoutcome.h"
#include "core/setuplog.h"
#include "platform/platform.h"

#include <QApplication>

int runSetup(const QStringList &arguments)
{
    const SetupSwitches switches(arguments);
    if (!switches.logFile().isEmpty())
        SetupLog::open(switches.logFile());
    SetupLog::write(QStringLiteral("started: ") + switches.text());
    const UnattendedRun unattended(switches);
    // Only an unattended run says in its log why it ended here.
    const auto endedEarly = [&switches](const RunOutcome &outcome, const char *why) {
        return switches.unattended() ? loggedExitCode(outcome, true, why)
                                     : exitCode(outcome, false);
    };
    if (const auto refused = unattended.refusedWithoutAdministrator(Platform::isUserAnAdmin()))
        return endedEarly(*refused, "not run as an administrator");
    const bool claimed = Platform::claimSingleSetup();
    if (const auto refused = unattended.refusedWithoutClaim(claimed))
        return endedEarly(*refused, "another setup is running");
    if (!claimed && Platform::raiseRunningSetup())
        return endedEarly({RunOutcome::AnotherSetupRunning}, "another setup is running");
    MainWindow window(switches);
    if (!window.operatingSystemSupported())
        return endedEarly({RunOutcome::UnsupportedSystem}, "system not supported");
    // Without administrator rights the claim is out of reach anyway: the
    // window says what the user can do about that instead.
    if (!claimed && Platform::isUserAnAdmin())
        window.showSetupRunning();
    if (switches.mode() != SetupSwitches::Mode::Quiet && !window.endsAtOnce())
        window.show();
    return QApplication::exec();
}
