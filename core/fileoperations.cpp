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
#include <QThreadPool>

#include <future>
#include <memory>
#include <mutex>
#include <vector>

#define XXH_INLINE_ALL
#include <xxhash.h>
#include <zstd.h>

namespace {

// Where the build records each archive file's hash and size, by the file's path.
const QLatin1String checksumFolder(":/.checksums/");
// Compressed files are decoded and written in chunks this large: each write is
// a call into the system, under Wine a round trip to its server. A stored
// file goes in one write.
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

// Decoding and hashing run on this one thread beside the one that writes, so
// that a chunk is decoded while the one before it is written. One thread for
// the whole run: a thread per file would cost more than it saves on small ones.
struct SideThread
{
    SideThread()
    {
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(-1);
    }

    QThreadPool pool;
};

// Runs work on the side thread; the returned future is waited on before what
// work touches is used again.
std::future<void> besideWriting(std::function<void()> work)
{
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
    std::future<void> done = task->get_future();
    static SideThread side;
    side.pool.start([task] { (*task)(); });
    return done;
}

// Smaller files are hashed where they are written: handing them over costs more.
constexpr qint64 hashedBeside = 1 << 20;

Copied writeStored(const char *data, qint64 size, XXH3_state_t *state,
                   const Platform::WritePiece &write)
{
    const auto hash = [=] { XXH3_64bits_update(state, data, size_t(size)); };
    if (size < hashedBeside) {
        hash();
        return write(data, size_t(size)) ? Copied::Written : Copied::WriteFailed;
    }
    std::future<void> hashed = besideWriting(hash);
    const bool written = write(data, size_t(size));
    hashed.wait();
    return written ? Copied::Written : Copied::WriteFailed;
}

struct Chunk
{
    std::vector<char> bytes = std::vector<char>(writeChunk);
    size_t size = 0;
    bool last = false;
    bool damaged = false;
};

// Fills the chunk from the frame unless the frame ends first. The frame must
// end exactly where the file's data does.
void decodeChunk(ZSTD_DCtx *context, ZSTD_inBuffer *in, Chunk *chunk)
{
    ZSTD_outBuffer out {chunk->bytes.data(), chunk->bytes.size(), 0};
    chunk->last = false;
    chunk->damaged = false;
    while (out.pos < out.size && !chunk->last) {
        const size_t left = ZSTD_decompressStream(context, &out, in);
        const bool ended = !ZSTD_isError(left) && left == 0;
        const bool starved = in->pos == in->size && out.pos < out.size;
        chunk->last = ended || starved || ZSTD_isError(left);
        chunk->damaged = chunk->last && !(ended && in->pos == in->size);
    }
    chunk->size = out.pos;
}

// One decompression context and two chunks, kept across copies: fresh ones
// for each file cost a page fault per 4 KiB, which took a third of the
// deployment time, and whole-file buffers as much memory as the largest file.
struct ZstdStream
{
    std::mutex lock;
    const std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx *)> context {ZSTD_createDCtx(),
                                                                       ZSTD_freeDCtx};
    Chunk chunks[2];
};

Copied writeZstd(const QResource &resource, XXH3_state_t *state, const Platform::WritePiece &write)
{
    static ZstdStream stream;
    const std::lock_guard<std::mutex> locked(stream.lock);
    ZSTD_DCtx *const context = stream.context.get();
    ZSTD_DCtx_reset(context, ZSTD_reset_session_only);
    ZSTD_inBuffer in {resource.data(), size_t(resource.size()), 0};
    Chunk *current = &stream.chunks[0];
    Chunk *next = &stream.chunks[1];
    decodeChunk(context, &in, current);
    for (;;) {
        if (current->damaged)
            return Copied::Damaged;
        std::future<void> decoded;
        if (!current->last)
            decoded = besideWriting([=, &in] { decodeChunk(context, &in, next); });
        // Decoding is the slower half: the writing thread hashes.
        const bool written = write(current->bytes.data(), current->size);
        XXH3_64bits_update(state, current->bytes.data(), current->size);
        if (decoded.valid())
            decoded.wait();
        if (!written)
            return Copied::WriteFailed;
        if (current->last)
            return Copied::Written;
        std::swap(current, next);
    }
}

Copied writeResource(const QResource &resource, XXH3_state_t *state,
                     const Platform::WritePiece &write)
{
    switch (resource.compressionAlgorithm()) {
    case QResource::NoCompression:
        return writeStored(reinterpret_cast<const char *>(resource.data()), resource.size(), state,
                           write);
    case QResource::ZstdCompression:
        return writeZstd(resource, state, write);
    default: {
        const QByteArray data = resource.uncompressedData();
        return writeStored(data.constData(), data.size(), state, write);
    }
    }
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
    const Recorded recorded = recordedFor(source);
    Copied copied = Copied::WriteFailed;
    const bool written = Platform::fillNewFile(destination, [&](const Platform::WritePiece &write) {
        if (recorded.size < 0) {
            copied = Copied::Damaged;
            return false;
        }
        XXH3_state_t state;
        XXH3_64bits_reset(&state);
        qint64 size = 0;
        const Platform::WritePiece counted = [&](const char *data, size_t length) {
            size += qint64(length);
            return write(data, length);
        };
        copied = writeResource(QResource(source), &state, counted);
        if (copied == Copied::Written
            && (size != recorded.size || XXH3_64bits_digest(&state) != recorded.hash))
            copied = Copied::Damaged;
        return copied == Copied::Written;
    });
    if (copied == Copied::Damaged)
        reportDamaged(source);
    return written;
}

} // namespace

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
bool EnsureFolder(const QString &path)
{
    if (ProductFolder::isLinked(QFileInfo(path)))
        return false;
    return QDir(path).exists() || QDir(path).mkpath(path);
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
