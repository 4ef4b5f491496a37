#include "copyahead.h"
#include "archiverecord.h"

#include "platform/platform.h"
#include "platform/slimlock.h"

#include <QResource>
#include <QThreadPool>

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#define XXH_INLINE_ALL
#include <xxhash.h>
#include <zstd.h>

namespace {

// What one write hands the system, decoded or stored. Fewer writes cost
// fewer calls, but a single write of many MiB from the mapped archive took
// the copying twice as long under Wine, on a machine whose memory was idle
// before: 4 MiB was as slow, 256 KiB and 1 MiB as fast.
constexpr size_t chunkSize = 1 << 20;
// The decoded bytes held ahead: with the decoders' windows within the memory
// the deployment may take.
constexpr int chunkCount = 24;
// Kept for the file being written, so that files further ahead never take the
// chunks it needs to go on.
constexpr int keptForCurrent = 2;
// Files ahead of the one being written; each costs some bookkeeping only.
constexpr int filesAhead = 64;
// Waiting workers are woken once this many files or chunks are theirs again,
// not for each: every wake-up is a switch to a thread that soon waits again.
constexpr int wokenFor = 8;
// One thread writes; the rest of a few cores decode.
int workerCount()
{
    return std::clamp(Platform::usableProcessors() - 1, 1, 3);
}

struct Chunk
{
    std::unique_ptr<char[]> bytes {new char[chunkSize]};
    size_t size = 0;
};

using Decoder = std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx *)>;

struct Job
{
    explicit Job(const QString &source)
        : source(source)
    {
    }

    QString source;
    std::deque<Chunk *> decoded;
    // Of an archive file that is neither stored nor zstd, decoded whole.
    QByteArray whole;
    bool ended = false;
    CopyAhead::Copied verdict = CopyAhead::Copied::Damaged;
};

// In pieces of a chunk's size, whatever the bytes came from.
bool writeInPieces(const char *data, qint64 size, const Platform::WritePiece &write)
{
    for (qint64 at = 0; at < size; at += qint64(chunkSize)) {
        if (!write(data + at, size_t(std::min<qint64>(qint64(chunkSize), size - at))))
            return false;
    }
    return true;
}

} // namespace

struct CopyAhead::State
{
    SlimLock lock;
    SlimLock::Condition forWriter;
    SlimLock::Condition forWorkers;
    bool writerWaiting = false;
    int waitingForFiles = 0;
    int waitingForChunks = 0;
    // Copies are one at a time; this is held for each.
    SlimLock copying;
    std::vector<Chunk> chunks = std::vector<Chunk>(chunkCount);
    std::vector<Chunk *> free;
    std::vector<Decoder> decoders;
    std::deque<Job> jobs;
    int started = 0;
    int written = 0;
    bool cancelled = false;
    QThreadPool workers;

    State()
    {
        for (Chunk &chunk : chunks)
            free.push_back(&chunk);
        const int count = workerCount();
        workers.setMaxThreadCount(count);
        workers.setExpiryTimeout(-1);
        for (int worker = 0; worker < count; ++worker)
            decoders.emplace_back(ZSTD_createDCtx(), ZSTD_freeDCtx);
    }

    void replan(const QStringList &sources);
    void stopWorkers();
    void work(ZSTD_DCtx *decoder);
    void run(int index, ZSTD_DCtx *decoder);
    bool decodeZstd(int index, const QResource &resource, ZSTD_DCtx *decoder, XXH3_state_t *hash,
                    qint64 *size);
    Chunk *takeChunk(int index, std::unique_lock<SlimLock> &held);
    template<typename Ready>
    void waitAsWorker(std::unique_lock<SlimLock> &held, int *waiting, Ready ready);
    void tellWriter(int index);
    void chunkFreed();
    void fileWritten();
    Copied writeJob(Job &job, const QString &source, const Platform::WritePiece &write);
};

void CopyAhead::State::replan(const QStringList &sources)
{
    stopWorkers();
    for (const QString &source : sources)
        jobs.emplace_back(source);
    for (Decoder &decoder : decoders)
        workers.start([this, context = decoder.get()] { work(context); });
}

// What was decoded ahead is dropped.
void CopyAhead::State::stopWorkers()
{
    {
        const std::lock_guard<SlimLock> held(lock);
        cancelled = true;
    }
    forWorkers.wakeAll();
    workers.waitForDone();
    for (Job &job : jobs)
        free.insert(free.end(), job.decoded.begin(), job.decoded.end());
    jobs.clear();
    started = 0;
    written = 0;
    cancelled = false;
}

void CopyAhead::State::work(ZSTD_DCtx *decoder)
{
    std::unique_lock<SlimLock> held(lock);
    for (;;) {
        waitAsWorker(held, &waitingForFiles, [this] {
            return cancelled || started == int(jobs.size()) || started < written + filesAhead;
        });
        if (cancelled || started == int(jobs.size()))
            return;
        const int index = started++;
        held.unlock();
        run(index, decoder);
        held.lock();
    }
}

// Reads one file as the archive holds it and judges it against its record.
void CopyAhead::State::run(int index, ZSTD_DCtx *decoder)
{
    std::unique_lock<SlimLock> held(lock);
    Job &job = jobs[size_t(index)];
    const QString source = job.source;
    held.unlock();
    const QResource resource(source);
    const ArchiveRecord recorded = ArchiveRecord::of(source);
    XXH3_state_t hash;
    XXH3_64bits_reset(&hash);
    qint64 size = 0;
    bool intact = true;
    QByteArray whole;
    switch (resource.compressionAlgorithm()) {
    case QResource::NoCompression:
        size = resource.size();
        XXH3_64bits_update(&hash, resource.data(), size_t(size));
        break;
    case QResource::ZstdCompression:
        intact = decodeZstd(index, resource, decoder, &hash, &size);
        break;
    default:
        whole = resource.uncompressedData();
        size = whole.size();
        XXH3_64bits_update(&hash, whole.constData(), size_t(size));
    }
    held.lock();
    if (cancelled)
        return;
    job.whole = whole;
    job.ended = true;
    job.verdict = intact && recorded.size >= 0 && size == recorded.size
            && XXH3_64bits_digest(&hash) == recorded.hash
        ? Copied::Written
        : Copied::Damaged;
    tellWriter(index);
}

template<typename Ready>
void CopyAhead::State::waitAsWorker(std::unique_lock<SlimLock> &held, int *waiting, Ready ready)
{
    while (!ready()) {
        ++*waiting;
        forWorkers.wait(held);
        --*waiting;
    }
}

void CopyAhead::State::tellWriter(int index)
{
    if (writerWaiting && index == written)
        forWriter.wakeOne();
}

// The worker of the file being written waits only when no chunk is free.
void CopyAhead::State::chunkFreed()
{
    if (waitingForChunks > 0 && (free.size() == 1 || int(free.size()) == keptForCurrent + wokenFor))
        forWorkers.wakeAll();
}

// The file now being written may be one whose worker waits for a chunk.
void CopyAhead::State::fileWritten()
{
    ++written;
    if (waitingForChunks > 0 || (waitingForFiles > 0 && started == written + filesAhead - wokenFor))
        forWorkers.wakeAll();
}

// A chunk for the file being written, or one that leaves that file its share;
// none once cancelled.
Chunk *CopyAhead::State::takeChunk(int index, std::unique_lock<SlimLock> &held)
{
    waitAsWorker(held, &waitingForChunks, [&] {
        return cancelled
            || (!free.empty() && (index == written || int(free.size()) > keptForCurrent));
    });
    if (cancelled)
        return nullptr;
    Chunk *chunk = free.back();
    free.pop_back();
    return chunk;
}

// The frame must end exactly where the file's data does.
bool CopyAhead::State::decodeZstd(int index, const QResource &resource, ZSTD_DCtx *decoder,
                                  XXH3_state_t *hash, qint64 *size)
{
    ZSTD_DCtx_reset(decoder, ZSTD_reset_session_only);
    ZSTD_inBuffer in {resource.data(), size_t(resource.size()), 0};
    std::unique_lock<SlimLock> held(lock);
    for (;;) {
        Chunk *chunk = takeChunk(index, held);
        if (!chunk)
            return false;
        held.unlock();
        ZSTD_outBuffer out {chunk->bytes.get(), chunkSize, 0};
        size_t left = 1;
        while (out.pos < out.size && left != 0 && !ZSTD_isError(left)) {
            left = ZSTD_decompressStream(decoder, &out, &in);
            if (in.pos == in.size && out.pos < out.size)
                break;
        }
        chunk->size = out.pos;
        XXH3_64bits_update(hash, chunk->bytes.get(), chunk->size);
        *size += qint64(chunk->size);
        const bool last = ZSTD_isError(left) || left == 0 || in.pos == in.size;
        held.lock();
        jobs[size_t(index)].decoded.push_back(chunk);
        tellWriter(index);
        if (last)
            return !ZSTD_isError(left) && left == 0 && in.pos == in.size;
    }
}

// Every chunk of the file is taken, even after a failed write, so that all go
// back; the verdict comes once the whole file has been read.
CopyAhead::Copied CopyAhead::State::writeJob(Job &job, const QString &source,
                                             const Platform::WritePiece &write)
{
    const QResource resource(source);
    bool writeOk = true;
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        writeOk =
            writeInPieces(reinterpret_cast<const char *>(resource.data()), resource.size(), write);
    std::unique_lock<SlimLock> held(lock);
    for (;;) {
        while (!job.ended && job.decoded.empty()) {
            writerWaiting = true;
            forWriter.wait(held);
            writerWaiting = false;
        }
        if (job.decoded.empty())
            break;
        Chunk *chunk = job.decoded.front();
        job.decoded.pop_front();
        held.unlock();
        writeOk = writeOk && write(chunk->bytes.get(), chunk->size);
        held.lock();
        free.push_back(chunk);
        chunkFreed();
    }
    if (!job.whole.isEmpty())
        writeOk = writeOk && writeInPieces(job.whole.constData(), job.whole.size(), write);
    fileWritten();
    return writeOk ? job.verdict : Copied::WriteFailed;
}

CopyAhead::CopyAhead()
    : state(new State)
{
}

CopyAhead::~CopyAhead()
{
    state->stopWorkers();
}

void CopyAhead::plan(const QStringList &sources)
{
    const std::lock_guard<SlimLock> copying(state->copying);
    state->replan(sources);
}

void CopyAhead::end()
{
    const std::lock_guard<SlimLock> copying(state->copying);
    state->stopWorkers();
}

bool CopyAhead::plannedNext(const QString &source)
{
    const std::lock_guard<SlimLock> held(state->lock);
    return state->written < int(state->jobs.size())
        && state->jobs[size_t(state->written)].source == source;
}

CopyAhead::Copied CopyAhead::write(const QString &source, const Platform::WritePiece &write)
{
    const std::lock_guard<SlimLock> copying(state->copying);
    if (!plannedNext(source))
        state->replan({source});
    Job &job = state->jobs[size_t(state->written)];
    const Copied copied = state->writeJob(job, source, write);
    if (copied != Copied::Written)
        state->stopWorkers();
    return copied;
}
