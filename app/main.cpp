#include "screenscaling.h"
#include "setuprun.h"

#include "platform/platform.h"

#include <QApplication>

// Before every other static initialiser: some of Qt's already load DLLs.
[[gnu::constructor(101)]] static void restrictLibrarySearch()
{
    Platform::restrictLibrarySearchToSystemFolder();
}

int main(int argc, char *argv[])
{
    enableScreenScaling();
    QApplication application(argc, argv);
    Platform::holdRunningProgramFile();
    return Platform::handOverExitCode(runSetup(QCoreApplication::arguments().mid(1)));
}
