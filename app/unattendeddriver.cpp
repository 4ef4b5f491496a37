#include "unattendeddriver.h"
#include "installationcheck.h"

#include "core/setupcontext.h"
#include "core/setupworker.h"
#include "install/desktoplinkchange.h"
#include "registry/settings.h"

UnattendedDriver::UnattendedDriver(const SetupSwitches &switches, SetupContext &context,
                                   Workers workers, View view, QObject *parent)
    : QObject(parent)
    , run(switches)
    , context(context)
    , workers(workers)
    , view(std::move(view))
{
}

void UnattendedDriver::start()
{
    connect(workers.installation, &QThread::finished, this, &UnattendedDriver::sequenceEnded);
    connect(workers.removal, &QThread::finished, this, &UnattendedDriver::sequenceEnded);
    const UnattendedRun::Start start = run.start(
        context.versionComparison, [this] { return InstallationCheck::missing(context); });
    switch (start.sequence) {
    case UnattendedRun::Sequence::Installation:
        return view.startWorker(workers.installation, Installing);
    case UnattendedRun::Sequence::Removal:
        return view.startWorker(workers.removal, Uninstalling);
    case UnattendedRun::Sequence::Upgrade:
        return view.startWorker(workers.removal, UpgradeRemoving);
    case UnattendedRun::Sequence::Repair:
        return startRepair();
    case UnattendedRun::Sequence::DesktopLink:
        return applyDesktopLinkChoice();
    case UnattendedRun::Sequence::None:
        return view.endRun(start.outcome);
    }
}

// The recorded version installed again over itself: every file written anew,
// the record, the entry, the link and the service put right, and all of it
// back as it was if that fails.
void UnattendedDriver::startRepair()
{
    context.serviceRecorded = context.settings->currentServiceVersion.isEmpty() ? 0 : 1;
    view.startWorker(workers.installation, Installing);
}

void UnattendedDriver::applyDesktopLinkChoice()
{
    view.endRun(DesktopLinkChange::apply(context)
                    ? RunOutcome {RunOutcome::Installed, context.restartNeeded}
                    : RunOutcome {RunOutcome::Failed});
}

// After an upgrade's removal the run goes on: the window's progress slot
// starts the installation, as for a click.
void UnattendedDriver::sequenceEnded()
{
    if (const auto outcome = run.sequenceEnded(context.setupState, context.restartNeeded,
                                               context.versionComparison, context.failure))
        view.endRun(*outcome);
}
