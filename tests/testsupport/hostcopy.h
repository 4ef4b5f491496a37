#pragma once

#include "endtoend.h"

// Whole copies of a host, to take it back to an instant as often as a test needs.
namespace HostCopy {

// Whole copies: a file that other names lead to is one the setup refuses to copy from.
void copyTree(const QString &from, const QString &to);
// The host as the copy holds it; the host folder's own places stay: the test
// runs in one of them.
void restore(EndToEnd::Host &host, const QString &copy);

} // namespace HostCopy
