#include "unattendedrun.h"

#include "core/setuplog.h"
#include "core/setupstate.h"
#include "ui/languagelist.h"

UnattendedRun::UnattendedRun(const SetupSwitches &switches)
    : switches(switches)
{
}

// Before any change: the administrator asked for a language this setup lacks.
std::optional<RunOutcome> UnattendedRun::refusedCommandLine() const
{
    if (switches.unattended() && switches.languageGiven()
        && typedCulture(switches.language()).isEmpty())
        return RunOutcome {RunOutcome::InvalidCommandLine};
    return std::nullopt;
}

std::optional<RunOutcome> UnattendedRun::refusedWithoutAdministrator(bool administrator) const
{
    if (switches.unattended() && !administrator)
        return RunOutcome {RunOutcome::NotAllowed};
    return std::nullopt;
}

// A second setup would race the first over the same files and keys.
std::optional<RunOutcome> UnattendedRun::refusedWithoutClaim(bool claimed) const
{
    if (switches.unattended() && !claimed)
        return RunOutcome {RunOutcome::AnotherSetupRunning};
    return std::nullopt;
}

// Nothing installed or an older version, the installation (after the removal
// of the older one); the same version, nothing to do unless a repair is asked
// for or something of it is missing, or the desktop link as the switches ask;
// a newer one or an unreadable payload, no change. A removal asked for
// removes whatever version is recorded.
UnattendedRun::Start UnattendedRun::start(int versionComparison,
                                          const std::function<QStringList()> &missing) const
{
    if (switches.removal()) {
        if (versionComparison == NotInstalled)
            return {};
        return {Sequence::Removal, {}};
    }
    switch (versionComparison) {
    case PayloadNewer:
        return {Sequence::Upgrade, {}};
    case SameVersion: {
        const QStringList absent = missing();
        for (const QString &path : absent)
            SetupLog::write(QStringLiteral("missing: ") + path);
        if (switches.repair() || !absent.isEmpty()) {
            SetupLog::write(QStringLiteral("repairing this version"));
            return {Sequence::Repair, {}};
        }
        SetupLog::write(QStringLiteral("this version is installed already"));
        if (switches.linkChosen())
            return {Sequence::DesktopLink, {}};
        return {};
    }
    case PayloadOlder:
    case NoPayloadVersion:
        SetupLog::write(QStringLiteral("a newer version is installed, or the payload has none"));
        return {Sequence::None, {RunOutcome::Refused}};
    default:
        return {Sequence::Installation, {}};
    }
}

std::optional<RunOutcome> UnattendedRun::sequenceEnded(int endState, bool restartNeeded,
                                                       int versionComparison,
                                                       RunOutcome::Kind failure) const
{
    return sequenceOutcome(endState, restartNeeded,
                           !switches.removal() && versionComparison == PayloadNewer, failure);
}
