#include "fileoperations.h"
#include "productfolder.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QResource>

#include <memory>
#include <mutex>
#include <vector>

#include <zstd.h>

namespace {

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
    std::vector<char> buffer = std::vector<char>(ZSTD_DStreamOutSize());
};

bool writeZstd(const QResource &resource, QFile *file)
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
        if (ZSTD_isError(left) || file->write(buffer.data(), qint64(out.pos)) != qint64(out.pos))
            return false;
        if (left == 0)
            return in.pos == in.size;
        if (in.pos == in.size && out.pos < out.size)
            return false;
    }
}

// A stored resource is written straight from the mapped archive.
bool writeResource(const QResource &resource, QFile *file)
{
    switch (resource.compressionAlgorithm()) {
    case QResource::NoCompression:
        return file->write(reinterpret_cast<const char *>(resource.data()), resource.size())
            == resource.size();
    case QResource::ZstdCompression:
        return writeZstd(resource, file);
    default: {
        const QByteArray data = resource.uncompressedData();
        return file->write(data) == data.size();
    }
    }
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
    const bool written = writeResource(QResource(source), &file) && file.flush();
    file.close();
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
