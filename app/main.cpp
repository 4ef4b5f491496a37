#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication application(argc, argv);
    MainWindow window;
    if (!window.operatingSystemSupported())
        return 0;
    window.show();
    return QApplication::exec();
}
