#pragma once

#include <QString>
#include <QtGlobal>

// What the build recorded of an archive file: the XXH3 hash of its bytes as
// deployed and their count.
struct ArchiveRecord
{
    quint64 hash = 0;
    qint64 size = -1;

    // Nothing recorded (size -1) when the record is missing or unreadable.
    static ArchiveRecord of(const QString &archivePath);
    // Where the records are, by the files' paths.
    static const QLatin1String folder;
};
