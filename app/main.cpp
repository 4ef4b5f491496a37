#include "mainwindow.h"
#include "platform/platform.h"
#include "screenscaling.h"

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
    // A second setup would race the first over the same files and keys.
    if (!Platform::claimSingleSetup()) {
        Platform::raiseRunningSetup();
        return 0;
    }
    MainWindow window;
    if (!window.operatingSystemSupported())
        return 0;
    window.show();
    return QApplication::exec();
}
