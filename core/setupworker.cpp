/*
 * Moves a worker's progress value up and down, with emitProgress storing each new value before
 * signalling it.
 */
#include "setupworker.h"
#include "setupcontext.h"

#include "platform/platform.h"

SetupWorker::SetupWorker(SetupContext *window)
    : QThread(nullptr)
    , window(window)
{
}

void SetupWorker::progressStep()
{
    // Does nothing while the payload is newer than the installed version.
    if (window->versionComparison != PayloadNewer && progress < 100)
        emitProgress(progress + 1);
}

void SetupWorker::stepDown()
{
    if (progress > 0)
        emitProgress(progress - 1);
}

void SetupWorker::emitProgress(int value)
{
    progress = value;
    emit UpdateProgress(progress);
}

void SetupWorker::countUpTo100(unsigned long millisecondsPerStep)
{
    // Continues from the current value: 98 gives 99 and 100, with a pause after each.
    while (progress < 100) {
        emitProgress(progress + 1);
        Platform::sleep(millisecondsPerStep);
    }
}
