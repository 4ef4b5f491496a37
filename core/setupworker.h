#pragma once

#include <QThread>

class SetupContext;

// What the install and uninstall workers share: the window they work for,
// their progress value and the signal that reports it.
class SetupWorker : public QThread
{
    Q_OBJECT

public:
    explicit SetupWorker(SetupContext *window);

signals:
    void UpdateProgress(int progress);

protected:
    // One percent up, unless the payload is newer (an upgrade shows no steps
    // before its final count) or the bar is full.
    void progressStep();
    void stepDown();
    void emitProgress(int value);
    // Counts up to 100 at the given pace.
    void countUpTo100(unsigned long millisecondsPerStep);

    SetupContext *window;
    int progress = 0;
};
