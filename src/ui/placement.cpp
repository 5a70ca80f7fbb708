/*
 * Works out where windows and message boxes stand. For windows, placedOuterTopLeft() turns pixel
 * sizes into twips, hands them to one of the two formulas and turns the result back into pixels.
 * Boxes are placed in pixels throughout, by trying candidate places in order of preference.
 */
#include "ui/placement.h"

#include "platform/widgets/units.h"

#include <algorithm>

TwipsPosition mainWindowPosition(const ScreenAndWindowTwips &sizes)
{
    TwipsPosition position;
    // With heights of 9000 and 7000 twips the top is 2000 / 4 = 500.
    position.top = (sizes.screenHeight - sizes.windowHeight) / 4.0f;
    position.left = (sizes.screenWidth - sizes.windowWidth) / 10.0f;
    return position;
}

TwipsPosition infoWindowPosition(const ScreenAndWindowTwips &sizes)
{
    // Halving and quartering whole twips is exact in single precision.
    TwipsPosition position;
    position.left = (sizes.screenWidth - sizes.windowWidth) / 2.0f;
    position.top = (sizes.screenHeight - sizes.windowHeight) / 4.0f;
    return position;
}

QPoint placedOuterTopLeft(PlacementFormula formula, const QRect &screenArea, const QSize &outerSize)
{
    ScreenAndWindowTwips sizes;
    sizes.screenWidth = static_cast<float>(pixelsToTwips(screenArea.width()));
    sizes.screenHeight = static_cast<float>(pixelsToTwips(screenArea.height()));
    sizes.windowWidth = static_cast<float>(pixelsToTwips(outerSize.width()));
    sizes.windowHeight = static_cast<float>(pixelsToTwips(outerSize.height()));
    const TwipsPosition position = formula(sizes);
    // The formula sees sizes only, so the screen's own corner is added here; a screen that does
    // not start at 0,0 depends on it.
    return screenArea.topLeft()
        + QPoint(qRound(twipsToPixelsF(position.left)), qRound(twipsToPixelsF(position.top)));
}

std::optional<QPoint> boxBesideWindow(const QSize &box, const QRect &window, const QRect &free,
                                      const QRect &screen)
{
    constexpr int kGap = 8;
    // Along the side it stands on, the box is centred on the window and kept
    // on the screen.
    const auto along = [](int middle, int length, int screenStart, int screenLength) {
        const int start = middle - length / 2;
        // A middle of 50 and a length of 200 give a start of -50, which a screen starting at 0
        // moves to 0.
        return std::clamp(start, screenStart, screenStart + screenLength - length);
    };
    const int acrossY =
        along(window.top() + window.height() / 2, box.height(), screen.top(), screen.height());
    const int acrossX =
        along(window.left() + window.width() / 2, box.width(), screen.left(), screen.width());
    // QRect's right() and bottom() are the last pixels inside, hence the + 1: a window at 100, 400
    // wide, has right() 499, and the box starts at 508.
    const QPoint beside[] = {
        {window.right() + 1 + kGap, acrossY},          // right
        {window.left() - kGap - box.width(), acrossY}, // left
        {acrossX, window.bottom() + 1 + kGap},         // below
        {acrossX, window.top() - kGap - box.height()}, // above
    };
    for (const QPoint &topLeft : beside) {
        if (screen.contains(QRect(topLeft, box)))
            return topLeft;
    }
    // A free area of 300 by 200 puts a box of 200 by 100 at an offset of 50,50. The screen is
    // checked again because the window may reach past its edge.
    if (box.width() <= free.width() && box.height() <= free.height()) {
        const QRect placed(
            free.topLeft()
                + QPoint((free.width() - box.width()) / 2, (free.height() - box.height()) / 2),
            box);
        if (screen.contains(placed))
            return placed.topLeft();
    }
    return std::nullopt;
}
