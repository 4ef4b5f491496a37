#pragma once

#include <QObject>

class QLabel;

// Lets the keyboard pass a label's link in one step each way. Tabbing onto a
// label otherwise focuses the label with no link selected, where Return would
// go to the window's default button, and only a second Tab selects the link;
// and Shift+Tab never leaves a label whose text starts with its link.
class LinkFocus : public QObject
{
public:
    explicit LinkFocus(QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
