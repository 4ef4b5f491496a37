#pragma once

#include <QString>
#include <QVector>

// Dotted versions compared as four integer parts.
namespace VersionOrder {

// The first four parts; a part that is not a number (or is negative) is 0, a
// missing part -1.
// Empty when the text has no part at all.
QVector<int> parts(const QString &version);
// 1 when the payload is newer, 0 when equal, -1 when older.
int comparePayload(const QVector<int> &payload, const QVector<int> &installed);

} // namespace VersionOrder
