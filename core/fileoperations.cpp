#include "fileoperations.h"
#include "archiverecord.h"
#include "copyahead.h"
#include "productfolder.h"
#include "setuplog.h"

#include "platform/platform.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QResource>

namespace {

CopyAhead &archiveCopies()
{
    static CopyAhead copies;
    return copies;
}

void reportDamaged(const QString &source)
{
    SetupLog::write(QStringLiteral("damaged in the archive: ") + source);
}

// Every byte is checked against what the build recorded as it is written: a
// damaged archive fails the copy, with the file named in the log. Into a file
// that must not exist yet, made writable from the start, in few large writes
// and without the temporary file and the sync per file of QFile::copy, which
// made deployment take twice as long as unpacking a tar of the same files. A
// failed copy leaves nothing behind.
bool copyResource(const QString &source, const QString &destination)
{
    if (!QFileInfo(source).isFile())
        return false;
    CopyAhead::Copied copied = CopyAhead::Copied::WriteFailed;
    const bool written = Platform::fillNewFile(destination, [&](const Platform::WritePiece &write) {
        copied = archiveCopies().write(source, write);
        return copied == CopyAhead::Copied::Written;
    });
    if (copied == CopyAhead::Copied::Damaged)
        reportDamaged(source);
    return written;
}

} // namespace

void PlanArchiveCopies(const QStringList &sources)
{
    archiveCopies().plan(sources);
}

bool ArchiveCopyPlannedNext(const QString &source)
{
    return archiveCopies().plannedNext(source);
}

void EndArchiveCopies()
{
    archiveCopies().end();
}

// A copy that fails leaves nothing behind, so that what a failed run made is
// exactly what it recorded.
bool CopyWritable(const QString &source, const QString &destination)
{
    // Neither copy overwrites; an existing destination fails it.
    if (source.startsWith(QLatin1String(":/")))
        return copyResource(source, destination);
    if (!Platform::copyFile(source, destination))
        return false;
    if (Platform::makeWritable(destination))
        return true;
    Platform::deleteFile(destination);
    return false;
}

// Cheap, before anything changes: every recorded file is there at its
// recorded size, which a truncated or garbled archive's index no longer gives.
bool ArchiveIntact()
{
    if (!QFileInfo(ArchiveRecord::folder).isDir())
        return false;
    QDirIterator records(ArchiveRecord::folder, QDir::Files, QDirIterator::Subdirectories);
    while (records.hasNext()) {
        const QString source =
            QStringLiteral(":/") + records.next().mid(ArchiveRecord::folder.size());
        const qint64 size = QFileInfo(source).isFile() ? QResource(source).uncompressedSize() : -1;
        if (size != ArchiveRecord::of(source).size) {
            reportDamaged(source);
            return false;
        }
    }
    return true;
}

bool RemoveFile(const QString &path)
{
    return Platform::deleteFile(path);
}

bool PathExists(const QString &path)
{
    return QFile::exists(path);
}

bool FileStandsAt(const QString &path)
{
    const QFileInfo standing(path);
    return standing.isSymLink() || (standing.exists() && !standing.isDir());
}

// A folder that is a link would take what is written into it elsewhere.
bool EnsureFolder(const QString &path)
{
    if (ProductFolder::isLinked(QFileInfo(path)))
        return false;
    return QDir(path).exists() || Platform::makeFolder(path);
}

namespace {

const QString asideMark = QStringLiteral(".~");

// A name UnusedNameBeside gave: kept aside until the run ends, or waiting for the restart.
bool isSetAside(const QString &name)
{
    const int mark = name.lastIndexOf(asideMark);
    bool hex = false;
    if (mark > 0)
        name.mid(mark + asideMark.size()).toUInt(&hex, 16);
    return hex;
}

} // namespace

qint64 FolderSize(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return 0;
    qint64 size = 0;
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!isSetAside(entry.fileName()))
            size += entry.isDir() ? FolderSize(entry.absoluteFilePath()) : entry.size();
    }
    return size;
}

int FileCount(const QString &path)
{
    int files = 0;
    for (QDirIterator entry(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         entry.hasNext(); entry.next())
        ++files;
    return files;
}

bool MoveEntry(const QString &from, const QString &to)
{
    return Platform::moveEntry(from, to);
}

QString UnusedNameBeside(const QString &path)
{
    QString name;
    do {
        name = path + asideMark + QString::number(QRandomGenerator::global()->generate(), 16);
    } while (QFileInfo(name).exists() || QFileInfo(name).isSymLink());
    return name;
}

bool RemoveWhenPossible(const QString &path)
{
    const QStringList left = Platform::removeTree(path, [](const QString &) { return false; });
    for (const QString &entry : left)
        Platform::deleteAtRestart(entry);
    return left.isEmpty();
}
