// Writes the installation record and the uninstall entry into the emulated
// host named by QUORVEL_HOST_ROOT, as an installation does, so that a real
// Windows registry client can read the registry files.
#include "tests/testsupport/workercontext.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    WorkerContext context;
    if (!context.codeHelper->CreateFolders())
        return 1;
    context.settings->SetInstallState(3);
    context.settings->WriteSettings();
    return 0;
}
