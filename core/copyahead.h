#pragma once

#include "platform/platform.h"

#include <QString>
#include <QStringList>

#include <memory>

// Reads the archive's files for the copies, checking every byte against what
// the build recorded. The files the next copies will be are decoded and
// hashed ahead, in that order, on a few worker threads, so that the writing
// waits neither for one thread's decoding nor for the files' creation.
class CopyAhead
{
public:
    enum class Copied { Written, WriteFailed, Damaged };

    CopyAhead();
    ~CopyAhead();

    // The archive files of the next copies, in order; a copy of another file
    // ends the plan.
    void plan(const QStringList &sources);
    bool plannedNext(const QString &source);
    // Nothing more is read ahead; what was is dropped.
    void end();
    // Writes source through write in few large pieces.
    Copied write(const QString &source, const Platform::WritePiece &write);

private:
    struct State;
    const std::unique_ptr<State> state;
};
