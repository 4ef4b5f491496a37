#include "setuprun.h"
#include "mainwindow.h"
#include "setupswitches.h"
#include "unattendedrun.h"

#include "core/runoutcome.h"
#include "core/setuplog.h"
#include "platform/platform.h"
#include "ui/textcatalog.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Into the log when no one is there to read a message.
int showSwitches(const SetupSwitches &switches)
{
    if (switches.unattended())
        SetupLog::write(SetupSwitches::helpText());
    else
        QMessageBox::information(nullptr, TextCatalog::windowTitle(), SetupSwitches::helpText());
    return exitCode(RunOutcome {}, switches.unattended());
}

} // namespace

int runSetup(const QStringList &arguments)
{
    const SetupSwitches switches(arguments);
    if (!switches.logFile().isEmpty())
        SetupLog::open(switches.logFile());
    SetupLog::write(QStringLiteral("started: ") + switches.text());
    if (switches.help())
        return showSwitches(switches);
    const UnattendedRun unattended(switches);
    // Only an unattended run says in its log why it ended here.
    const auto endedEarly = [&switches](const RunOutcome &outcome, const char *why) {
        return switches.unattended() ? loggedExitCode(outcome, true, why)
                                     : exitCode(outcome, false);
    };
    if (const auto refused = unattended.refusedCommandLine())
        return endedEarly(*refused, "no language for /lang=");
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
