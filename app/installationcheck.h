#pragma once

#include <QStringList>

class SetupContext;

// What an installation of the recorded version lacks: the files its
// deployment writes, the setup copy that the entry starts, and the entry.
namespace InstallationCheck {

// Empty when nothing is missing; else what is, for the log.
QStringList missing(SetupContext &context);

} // namespace InstallationCheck
