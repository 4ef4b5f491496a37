#include "linkfocus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

LinkFocus::LinkFocus(QLabel *label)
    : QObject(label)
{
    label->installEventFilter(this);
}

// The label itself selects its next (or previous) link on Tab (or Backtab).
bool LinkFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            QKeyEvent step(QEvent::KeyPress,
                           reason == Qt::TabFocusReason ? Qt::Key_Tab : Qt::Key_Backtab,
                           Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &step);
        }
    }
    return false;
}
