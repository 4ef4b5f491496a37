/*
 * The scaling attribute and rounding policy take effect only if set before Qt constructs the
 * application object.
 */
#include "screenscaling.h"

#include <QGuiApplication>

void enableScreenScaling()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}
