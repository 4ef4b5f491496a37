#pragma once

#include <QString>
#include <QStringList>

// Dotted versions compared as four integer parts.
namespace VersionOrder {

// The first four parts as decimal digits without leading zeros: a part that
// is not a number (or is negative) is "0", a missing part empty. A part too
// large for an int keeps its digits, so it still orders by its value.
// Empty when the text has no part at all.
QStringList parts(const QString &version);
// 1 when the payload is newer, 0 when equal, -1 when older.
int comparePayload(const QStringList &payload, const QStringList &installed);

} // namespace VersionOrder
