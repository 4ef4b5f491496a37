#pragma once

#include <QWidget>

// A window's widget by its object name; a missing one ends the test run, as
// every test that asks for one goes on to use it.
template<typename T> T *findWidget(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}
