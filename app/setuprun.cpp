#include "setuprun.h"
#include "mainwindow.h"
#include "removalcopy.h"
#include "setupswitches.h"

#include "core/installercommand.h"
#include "core/setuplog.h"
#include "platform/platform.h"

#include <QApplication>

namespace ExitCode = InstallerCommand::ExitCode;

namespace {

int endedEarly(int exitCode, const char *why)
{
    SetupLog::write(QStringLiteral("%1: exit code %2").arg(QLatin1String(why)).arg(exitCode));
    return exitCode;
}

} // namespace

int runSetup(const QStringList &arguments)
{
    const SetupSwitches switches(arguments, Platform::hasVisibleDesktop());
    // Access denied tells a deployment tool why, where a plain failure would not.
    if (switches.unattended() && !Platform::isUserAnAdmin())
        return ExitCode::AccessDenied;
    if (switches.removal() && RemovalCopy::runsFromInstalledCopy()) {
        const int exitCode = RemovalCopy::continueFromCopy(arguments);
        if (exitCode != RemovalCopy::NotContinued)
            return exitCode;
    }
    // A second setup would race the first over the same files and keys, and
    // its log, if it opened one, over the first one's.
    const bool claimed = Platform::claimSingleSetup();
    if (!claimed && switches.unattended())
        return ExitCode::AnotherInstallation;
    if (switches.logAsked() && !SetupLog::open(switches.logFile()))
        return ExitCode::OpenLogFailed;
    SetupLog::write(QStringLiteral("started: ") + switches.text());
    if (!claimed && Platform::raiseRunningSetup())
        return 0;
    // A window claims only once its action starts: one left open at its first
    // page must not keep every deployment waiting.
    if (claimed && !switches.unattended())
        Platform::releaseSingleSetup();
    MainWindow window(switches);
    if (!window.operatingSystemSupported())
        return switches.unattended() ? endedEarly(ExitCode::Failure, "system not supported") : 0;
    // Without administrator rights the claim is out of reach anyway: the
    // window says what the user can do about that instead.
    if (!claimed && Platform::isUserAnAdmin())
        window.showSetupRunning();
    if (switches.mode() != SetupSwitches::Mode::Quiet && !window.endsAtOnce())
        window.show();
    return QApplication::exec();
}
