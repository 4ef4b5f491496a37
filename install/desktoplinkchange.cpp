#include "desktoplinkchange.h"

#include "core/setupcontext.h"
#include "core/setuplog.h"
#include "core/shortcuts.h"
#include "registry/settings.h"

namespace DesktopLinkChange {

bool apply(SetupContext &context)
{
    Journal &journal = context.journal;
    Shortcuts::removeShortcuts(&journal);
    const bool linkAsWanted =
        !context.desktopLinkWanted || Shortcuts::create(context.installFolder, &journal);
    if (!linkAsWanted || !context.settings->WriteDesktopChoice() || !journal.commitPoint()) {
        SetupLog::write(QStringLiteral("the desktop link could not be changed"));
        journal.rollBack();
        return false;
    }
    if (!journal.commit())
        context.restartNeeded = true;
    SetupLog::write(context.desktopLinkWanted ? QStringLiteral("desktop link made")
                                              : QStringLiteral("desktop link left out"));
    return true;
}

} // namespace DesktopLinkChange
