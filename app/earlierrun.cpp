#include "earlierrun.h"

#include "core/journal.h"
#include "platform/platform.h"
#include "registry/uninstallentry.h"

namespace EarlierRun {

bool finish()
{
    const JournalPlaces places = JournalPlaces::ofThisSystem(
        UninstallEntry::keyPrefix(Platform::nativeProcessorArchitecture()));
    return Journal::finishUnfinished(places) != Journal::Finished::Kept;
}

} // namespace EarlierRun
