#include "linkfocus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

namespace {

bool cameByKeyboard(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

bool isBacktab(const QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_Backtab
        || (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
}

} // namespace

LinkFocus::LinkFocus(QLabel *label)
    : QObject(label)
{
    label->installEventFilter(this);
}

// A Tab inside the label selects its first link. A Backtab from a selected
// link goes to the parent, which moves the focus on: the label itself would
// find the same link again, at the very start of its text.
bool LinkFocus::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = static_cast<QLabel *>(watched);
    if (event->type() == QEvent::FocusIn && cameByKeyboard(event)) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &tab);
    } else if (event->type() == QEvent::KeyPress && isBacktab(event) && label->hasSelectedText()) {
        QCoreApplication::sendEvent(label->parentWidget(), event);
        return true;
    }
    return false;
}
