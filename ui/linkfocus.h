#pragma once

#include <QObject>

class QLabel;

// Lets the keyboard reach a label's link in one step. Tabbing onto a label
// otherwise focuses the label with no link selected, where Return would go to
// the window's default button, and only a second Tab selects the link.
class LinkFocus : public QObject
{
public:
    explicit LinkFocus(QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
