#include "mainwindow.h"
#include "screenscaling.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    enableScreenScaling();
    QApplication application(argc, argv);
    MainWindow window;
    if (!window.operatingSystemSupported())
        return 0;
    window.show();
    return QApplication::exec();
}
