#include "fileoperations.h"
#include "productfolder.h"
#include "setuplog.h"

#include "platform/platform.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QResource>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#define XXH_INLINE_ALL
#include <xxhash.h>
#include <zstd.h>

namespace {

// Where the build records each archive file's hash and size, by the file's path.
const QLatin1String checksumFolder(":/.checksums/");
// Large writes: each write is a call into the system, under Wine a round trip to its server.
constexpr size_t writeChunk = 4 << 20;

struct Recorded
{
    XXH64_hash_t hash = 0;
    qint64 size = -1;
};

// Nothing recorded (size -1) when the record is missing or unreadable.
Recorded recordedFor(const QString &archivePath)
{
    const QList<QByteArray> fields =
        QResource(checksumFolder + archivePath.mid(2)).uncompressedData().trimmed().split(' ');
    Recorded recorded;
    bool hashRead = false;
    bool sizeRead = false;
    if (fields.size() == 2) {
        recorded.hash = fields.at(0).toULongLong(&hashRead, 16);
        recorded.size = fields.at(1).toLongLong(&sizeRead);
    }
    return hashRead && sizeRead ? recorded : Recorded();
}

enum class Copied { Written, WriteFailed, Damaged };

// Hashes what it writes in the same pass, so that what reached the file is what was checked.
class CheckedWriter
{
public:
    explicit CheckedWriter(QFile *file)
        : file(file)
    {
        XXH3_64bits_reset(&state);
    }

    bool write(const char *data, size_t size)
    {
        XXH3_64bits_update(&state, data, size);
        written += qint64(size);
        return file->write(data, qint64(size)) == qint64(size);
    }

    bool matches(const Recorded &recorded) const
    {
        return written == recorded.size && XXH3_64bits_digest(&state) == recorded.hash;
    }

private:
    QFile *file;
    XXH3_state_t state;
    qint64 written = 0;
};

// One decompression context and buffer, kept across copies: fresh ones for
// each file cost a page fault per 4 KiB, which took a third of the deployment
// time, and whole-file buffers as much memory as the largest file. Shared
// under a lock rather than kept per thread, so that nothing has to be torn
// down when a worker thread exits.
struct ZstdStream
{
    std::mutex lock;
    const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx *)> context {ZSTD_createDCtx(),
                                                                       ZSTD_freeDCtx};
    std::vector<char> buffer = std::vector<char>(writeChunk);
};

Copied writeZstd(const QResource &resource, CheckedWriter *writer)
{
    static ZstdStream stream;
    const std::lock_guard<std::mutex> locked(stream.lock);
    ZSTD_DCtx *const context = stream.context.get();
    std::vector<char> &buffer = stream.buffer;
    ZSTD_DCtx_reset(context, ZSTD_reset_session_only);
    ZSTD_inBuffer in {resource.data(), size_t(resource.size()), 0};
    for (;;) {
        ZSTD_outBuffer out {buffer.data(), buffer.size(), 0};
        const size_t left = ZSTD_decompressStream(context, &out, &in);
        if (ZSTD_isError(left))
            return Copied::Damaged;
        if (!writer->write(buffer.data(), out.pos))
            return Copied::WriteFailed;
        if (left == 0)
            return in.pos == in.size ? Copied::Written : Copied::Damaged;
        if (in.pos == in.size && out.pos < out.size)
            return Copied::Damaged;
    }
}

// A stored resource is written straight from the mapped archive.
Copied writeStored(const char *data, qint64 size, CheckedWriter *writer)
{
    for (qint64 at = 0; at < size; at += qint64(writeChunk)) {
        if (!writer->write(data + at, size_t(std::min<qint64>(size - at, writeChunk))))
            return Copied::WriteFailed;
    }
    return Copied::Written;
}

Copied writeResource(const QResource &resource, CheckedWriter *writer)
{
    switch (resource.compressionAlgorithm()) {
    case QResource::NoCompression:
        return writeStored(reinterpret_cast<const char *>(resource.data()), resource.size(),
                           writer);
    case QResource::ZstdCompression:
        return writeZstd(resource, writer);
    default: {
        const QByteArray data = resource.uncompressedData();
        return writeStored(data.constData(), data.size(), writer);
    }
    }
}

// Every byte is checked against what the build recorded as it is written: a
// damaged archive fails the copy, with the file named in the log.
Copied writeChecked(const QString &source, QFile *file)
{
    const Recorded recorded = recordedFor(source);
    CheckedWriter writer(file);
    const Copied copied =
        recorded.size < 0 ? Copied::Damaged : writeResource(QResource(source), &writer);
    if (copied == Copied::Written && !writer.matches(recorded))
        return Copied::Damaged;
    return copied;
}

void reportDamaged(const QString &source)
{
    SetupLog::write(QStringLiteral("damaged in the archive: ") + source);
}

// Into a file that must not exist yet, and without the temporary file and
// the sync per file of QFile::copy, which made deployment take twice as long
// as unpacking a tar of the same files. A failed copy leaves nothing behind.
bool copyResource(const QString &source, const QString &destination)
{
    if (!QFileInfo(source).isFile())
        return false;
    QFile file(destination);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const Copied copied = writeChecked(source, &file);
    const bool written = copied == Copied::Written && file.flush();
    file.close();
    if (copied == Copied::Damaged)
        reportDamaged(source);
    // Through a fresh object: QFile::remove keeps a file whose close failed.
    if (!written)
        QFile::remove(destination);
    return written;
}

} // namespace

// A copy that fails leaves nothing behind, so that what a failed run made is
// exactly what it recorded.
bool CopyWritable(const QString &source, const QString &destination)
{
    // Neither copy overwrites; an existing destination fails it.
    const bool copied = source.startsWith(QLatin1String(":/"))
        ? copyResource(source, destination)
        : Platform::copyFile(source, destination);
    if (!copied)
        return false;
    if (Platform::makeWritable(destination))
        return true;
    QFile::remove(destination);
    return false;
}

// Cheap, before anything changes: every recorded file is there at its
// recorded size, which a truncated or garbled archive's index no longer gives.
bool ArchiveIntact()
{
    if (!QFileInfo(checksumFolder).isDir())
        return false;
    QDirIterator records(checksumFolder, QDir::Files, QDirIterator::Subdirectories);
    while (records.hasNext()) {
        const QString source = QStringLiteral(":/") + records.next().mid(checksumFolder.size());
        const qint64 size = QFileInfo(source).isFile() ? QResource(source).uncompressedSize() : -1;
        if (size != recordedFor(source).size) {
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
bool EnsureFolder(const QString &path, QStringList *created)
{
    if (ProductFolder::isLinked(QFileInfo(path)))
        return false;
    QStringList missing;
    for (QString folder = QDir::cleanPath(path); !QFileInfo(folder).exists();
         folder = QFileInfo(folder).path()) {
        if (missing.contains(folder))
            break;
        missing.prepend(folder);
    }
    const bool made = QDir(path).exists() || QDir(path).mkpath(path);
    for (const QString &folder : missing) {
        if (created && QFileInfo(folder).isDir())
            created->append(folder);
    }
    return made;
}

qint64 FolderSize(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return 0;
    qint64 size = 0;
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        size += entry.isDir() ? FolderSize(entry.absoluteFilePath()) : entry.size();
    return size;
}

bool MoveEntry(const QString &from, const QString &to)
{
    return Platform::moveEntry(from, to);
}

QString UnusedNameBeside(const QString &path)
{
    QString name;
    do {
        name = path + QStringLiteral(".~")
            + QString::number(QRandomGenerator::global()->generate(), 16);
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
