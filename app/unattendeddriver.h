#pragma once

#include "unattendedrun.h"

#include "core/runoutcome.h"

#include <QObject>

#include <functional>

class SetupContext;
class SetupWorker;

// An unattended run's whole course: the sequence that UnattendedRun chooses,
// started without a click, and the run's end once a sequence has ended. What
// shows the run (the window, hidden in a quiet run) starts each worker in the
// state it shows and ends the run when told to.
class UnattendedDriver : public QObject
{
    Q_OBJECT

public:
    struct Workers
    {
        SetupWorker *installation;
        SetupWorker *removal;
    };
    struct View
    {
        std::function<void(SetupWorker *worker, int state)> startWorker;
        std::function<void(const RunOutcome &outcome)> endRun;
    };

    UnattendedDriver(const SetupSwitches &switches, SetupContext &context, Workers workers,
                     View view, QObject *parent = nullptr);

    // Once the version comparison is known.
    void start();

private:
    void startRepair();
    void applyDesktopLinkChoice();
    void sequenceEnded();

    UnattendedRun run;
    SetupContext &context;
    Workers workers;
    View view;
};
