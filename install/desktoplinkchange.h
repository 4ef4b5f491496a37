#pragma once

class SetupContext;

// Over the installed version, the desktop link as the run's switches ask:
// the links taken from the desktops and made again if wanted, as the
// installation does, and the choice kept in the record for the next upgrade.
namespace DesktopLinkChange {

// False when some of it failed: all of it is then undone.
bool apply(SetupContext &context);

} // namespace DesktopLinkChange
