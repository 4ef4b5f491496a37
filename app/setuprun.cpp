#include "setuprun.h"
#include "mainwindow.h"
#include "setupswitches.h"

#include "core/installercommand.h"
#include "core/journal.h"
#include "core/setuplog.h"
#include "platform/platform.h"
#include "registry/uninstallentry.h"

#include <QApplication>

namespace ExitCode = InstallerCommand::ExitCode;

namespace {

int endedEarly(int exitCode, const char *why)
{
    SetupLog::write(QStringLiteral("%1: exit code %2").arg(QLatin1String(why)).arg(exitCode));
    return exitCode;
}

// A run cut off (a crash, a tool's time-out, a power cut) left its journal:
// the machine is made whole again before anything reads the record.
bool finishEarlierRun()
{
    const JournalPlaces places = JournalPlaces::ofThisSystem(
        UninstallEntry::keyPrefix(Platform::nativeProcessorArchitecture()));
    return Journal::finishUnfinished(places) != Journal::Finished::Kept;
}

} // namespace

int runSetup(const QStringList &arguments)
{
    const SetupSwitches switches(arguments);
    if (!switches.logFile().isEmpty())
        SetupLog::open(switches.logFile());
    SetupLog::write(QStringLiteral("started: ") + switches.text());
    // Access denied tells a deployment tool why, where a plain failure would not.
    if (switches.unattended() && !Platform::isUserAnAdmin())
        return endedEarly(ExitCode::AccessDenied, "not run as an administrator");
    // A second setup would race the first over the same files and keys.
    const bool claimed = Platform::claimSingleSetup();
    if (!claimed && switches.unattended())
        return endedEarly(ExitCode::AnotherInstallation, "another setup is running");
    if (!claimed && Platform::raiseRunningSetup())
        return 0;
    // What cannot be finished yet (a file in use) waits for the next start,
    // and nothing is installed over it: tools retry on 1618.
    const bool finished = !claimed || finishEarlierRun();
    if (!finished && switches.unattended())
        return endedEarly(ExitCode::AnotherInstallation, "an earlier run could not be finished");
    MainWindow window(switches);
    if (!window.operatingSystemSupported())
        return switches.unattended() ? endedEarly(ExitCode::Failure, "system not supported") : 0;
    // Without administrator rights the claim is out of reach anyway: the
    // window says what the user can do about that instead.
    if ((!claimed && Platform::isUserAnAdmin()) || !finished)
        window.showSetupRunning();
    if (switches.mode() != SetupSwitches::Mode::Quiet && !window.endsAtOnce())
        window.show();
    return QApplication::exec();
}
