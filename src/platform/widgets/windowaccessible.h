#pragma once

#include <QAccessibleWidget>

// A window of the game as assistive technology sees it. At a point it
// finds the element in front, as the mouse does: a windowed element before
// the canvas of drawn elements that lies behind them all.
class WindowAccessible : public QAccessibleWidget
{
public:
    WindowAccessible(QWidget *window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    QAccessibleInterface *childAt(int x, int y) const override
    {
        QWidget *inFront = widget()->childAt(widget()->mapFromGlobal(QPoint(x, y)));
        while (inFront && inFront->parentWidget() != widget())
            inFront = inFront->parentWidget();
        return inFront ? QAccessible::queryAccessibleInterface(inFront) : nullptr;
    }
};
