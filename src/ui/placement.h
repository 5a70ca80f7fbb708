#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the windows stand, worked out in twips from the screen's size and
// the window's outer size (its frame, title bar included). Not clamped: a
// window larger than the screen gets a negative place (the window's placing
// then keeps its frame's corner on the screen).
struct TwipsPosition
{
    float left = 0;
    float top = 0;
};

struct ScreenAndWindowTwips
{
    float screenWidth = 0;
    float screenHeight = 0;
    float windowWidth = 0; // outer frame
    float windowHeight = 0;
};

// The main window: a tenth of the free width right of the screen's left
// edge and a quarter of the free height below its top, in single precision.
TwipsPosition mainWindowPosition(const ScreenAndWindowTwips &sizes);

// The information window: centred across, with a quarter of the free height
// above it.
TwipsPosition infoWindowPosition(const ScreenAndWindowTwips &sizes);

using PlacementFormula = TwipsPosition (*)(const ScreenAndWindowTwips &sizes);

// Where a window's outer frame goes by formula, in pixels on the screen:
// the formula is worked out on the screen's and the frame's sizes in
// twips, and its place rounded to whole pixels from the screen's corner.
QPoint placedOuterTopLeft(PlacementFormula formula, const QRect &screenArea,
                          const QSize &outerSize);

// Where a message box of the given outer size stands, its outer top-left
// corner in pixels: beside the game's window (window, its outer frame), so
// that what the box is about stays in sight while it is open. Right of the
// window where the screen has room, else left of it, below or above it,
// each a gap apart and as near the window's middle as the screen allows;
// where none has room, inside free (the part of the window that shows
// nothing a box is about), centred there, where it fits; else none, and the
// box stands where the toolkit puts it.
std::optional<QPoint> boxBesideWindow(const QSize &box, const QRect &window, const QRect &free,
                                      const QRect &screen);
