#pragma once

#include <QString>

namespace VersionText {

// Only digits and dots, such as "2.3.1.0": a recorded version is anyone's text,
// and only such a one may become part of a file name.
bool isPlain(const QString &version);

} // namespace VersionText
