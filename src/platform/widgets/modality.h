#pragma once

#include <QApplication>
#include <QWidget>

// Whether an open modal window, such as a message box, blocks widget's
// window: then the player can reach nothing of it, neither with the mouse
// and keyboard nor through assistive technology.
inline bool isBlockedByModalWindow(const QWidget &widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != widget.window() && !modal->isAncestorOf(&widget);
}
