#include "earlierrun.h"

#include "core/journal.h"
#include "platform/platform.h"
#include "registry/uninstallentry.h"

namespace EarlierRun {

std::optional<Blocked> finish()
{
    const JournalPlaces places = JournalPlaces::ofThisSystem(
        UninstallEntry::keyPrefix(Platform::nativeProcessorArchitecture()));
    switch (Journal::finishUnfinished(places)) {
    case Journal::Finished::Kept:
        return Blocked {RunOutcome::EarlierRunUnfinished, "an earlier run could not be finished"};
    case Journal::Finished::SetAside:
        return Blocked {RunOutcome::EarlierJournalSetAside,
                        "the journal of an earlier run could not be read"};
    case Journal::Finished::NothingFound:
    case Journal::Finished::RolledBack:
    case Journal::Finished::CarriedForward:
        break;
    }
    return std::nullopt;
}

} // namespace EarlierRun
