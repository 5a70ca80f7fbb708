#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <optional>

class QWidget;

// The frame that the window manager puts around a top-level window.
namespace WindowFrame {

// The frame the window will get, asked for before it is first shown, so
// that it can be placed by its outer size without a visible jump: on X11
// the window manager is asked for the frame extents of the still unmapped
// window. Creates the window's native window. None where the window system
// cannot tell before the window is shown.
std::optional<QMargins> beforeFirstShow(QWidget &window);

// The window's size with its frame: the frame asked for before the first
// show where there is one, else as far as the window system knows it.
QSize outerSize(const QWidget &window, const std::optional<QMargins> &frame);

// Puts the window's frame at outerTopLeft: with the frame known the client
// area goes inside it, otherwise the window system places the frame at the
// point it is given. Does nothing where the window stands already, so that
// placing it from a paint causes no further paint.
void placeOuterAt(QWidget &window, QPoint outerTopLeft, const std::optional<QMargins> &frame);

} // namespace WindowFrame
