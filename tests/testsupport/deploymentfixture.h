#pragma once

#include "hostfixture.h"
#include "recorder.h"
#include "workercontext.h"

#include "install/installthread.h"

#include <QString>

// An install worker on a throwaway emulated host, its install folder made and
// the system's waits recorded instead of waited.
class DeploymentFixture
{
public:
    DeploymentFixture();

    QString installed(const QString &relative) const { return window.installFolder + relative; }

    HostFixture host;
    Recorder recorder;
    WorkerContext window;
    InstallThread worker {&window};
};
