#pragma once

#include "platform/registrykey.h"

#include <QPair>
#include <QString>
#include <QVector>

// A registry key of the product as it stood before a run changed it, to be
// written back when the run is undone. A record's company key goes with the
// record when nothing else is under it, so its own values are kept as well;
// companyPath is empty for a key that stands alone (an uninstall entry).
struct SavedKey
{
    // Each with the type it has in the registry.
    using Values = QVector<QPair<QString, RegistryKey::TypedValue>>;

    QString path;
    QString companyPath;
    Values values;
    Values companyValues;

    // What a key may hold and still be saved in the journal; the product's own
    // record holds a few hundred bytes, and any user's program can fill a
    // per-user key without bound.
    static constexpr qint64 largestSaved = 256 << 10;

    static SavedKey capture(const QString &path, const QString &companyPath);
    // The bytes of its values, names included.
    qint64 size() const;
    // The key as the run leaves it: gone, the company key too when nothing
    // else is under it. False when that did not reach the registry.
    bool remove() const;
    // Removes what the run wrote and writes back what stood; false when a
    // value did not reach the registry.
    bool restore() const;
};
