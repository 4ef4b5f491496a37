/*
 * Finds the recorded hash and size of an archive file in a resource that mirrors its path.
 */
#include "archiverecord.h"

#include <QByteArray>
#include <QList>
#include <QResource>

const QLatin1String ArchiveRecord::folder(":/.checksums/");

ArchiveRecord ArchiveRecord::of(const QString &archivePath)
{
    // mid(2) drops the leading ":/", so ":/a/b" is looked up as ":/.checksums/a/b".
    const QList<QByteArray> fields =
        QResource(folder + archivePath.mid(2)).uncompressedData().trimmed().split(' ');
    ArchiveRecord recorded;
    bool hashRead = false;
    bool sizeRead = false;
    if (fields.size() == 2) {
        recorded.hash = fields.at(0).toULongLong(&hashRead, 16);
        recorded.size = fields.at(1).toLongLong(&sizeRead);
    }
    return hashRead && sizeRead ? recorded : ArchiveRecord();
}
