#pragma once

#include <QMargins>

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

} // namespace WindowFrame
