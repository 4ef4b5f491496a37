/*
 * Remakes an installed version's links as one journalled change, which a failure before the commit
 * point rolls back whole.
 */
#include "desktoplinkchange.h"

#include "core/setupcontext.h"
#include "core/setuplog.h"
#include "core/shortcuts.h"
#include "registry/settings.h"

namespace DesktopLinkChange {

bool apply(SetupContext &context)
{
    Journal &journal = context.journal;
    // Both links go with the removal of the links, and come back as chosen.
    Shortcuts::removeShortcuts(&journal);
    // A link that is not wanted counts as made.
    const bool linksAsWanted =
        (!context.desktopLinkWanted || Shortcuts::create(context.installFolder, &journal))
        && (!context.startMenuLinkWanted
            || Shortcuts::createStartMenuEntry(context.installFolder, &journal));
    // Evaluation stops at the first failure, so the commit point follows only links and record
    // that succeeded.
    if (!linksAsWanted || !context.settings->WriteLinkChoices() || !journal.commitPoint()) {
        SetupLog::write(QStringLiteral("the links could not be changed"));
        journal.rollBack();
        return false;
    }
    // Too late to undo: the change still counts as made.
    if (!journal.commit())
        context.restartNeeded = true;
    SetupLog::write(QStringLiteral("the links made as chosen"));
    return true;
}

} // namespace DesktopLinkChange
