// Where the windows stand, by the formulas of the design, without widgets.
#include "ui/placement.h"

#include <gtest/gtest.h>

TEST(Placement, TheMainWindowTakesAQuarterOfTheFreeHeightAndATenthOfTheFreeWidthUnclamped)
{
    const struct
    {
        ScreenAndWindowTwips sizes;
        float left;
        float top;
    } cases[] = {
        {{10000, 9000, 5000, 5000}, 500, 1000},
        {{19200, 16200, 7005, 5490}, 1219.5f, 2677.5f},
        {{4000, 3000, 5000, 5000}, -100, -500},
        {{5000, 5000, 5000, 5000}, 0, 0},
    };
    for (const auto &c : cases) {
        const TwipsPosition p = mainWindowPosition(c.sizes);
        EXPECT_FLOAT_EQ(p.left, c.left);
        EXPECT_FLOAT_EQ(p.top, c.top);
    }
}

TEST(Placement, TheInformationWindowIsCentredAcrossWithAQuarterOfTheFreeHeightAbove)
{
    const struct
    {
        ScreenAndWindowTwips sizes;
        float left;
        float top;
    } cases[] = {
        {{10000, 9000, 5000, 5000}, 2500, 1000},
        {{19200, 15360, 3600, 3900}, 7800, 2865},
        {{3000, 3000, 3600, 3900}, -300, -225},
    };
    for (const auto &c : cases) {
        const TwipsPosition p = infoWindowPosition(c.sizes);
        EXPECT_FLOAT_EQ(p.left, c.left);
        EXPECT_FLOAT_EQ(p.top, c.top);
    }
}

TEST(Placement, APlaceInTwipsBecomesWholePixelsFromTheScreensCorner)
{
    // 1280 x 1024 pixels are 19200 x 15360 twips; a frame of 471 x 389
    // pixels (7065 x 5835 twips) goes to (1213.5, 2381.25) twips, which are
    // (80.9, 158.75) pixels: (81, 159). On a screen beside another the place
    // is counted from that screen's corner.
    EXPECT_EQ(placedOuterTopLeft(mainWindowPosition, QRect(0, 0, 1280, 1024), QSize(471, 389)),
              QPoint(81, 159));
    EXPECT_EQ(placedOuterTopLeft(mainWindowPosition, QRect(1920, 0, 1280, 1024), QSize(471, 389)),
              QPoint(2001, 159));
    // The information window's frame of 240 x 260 pixels: (520, 191).
    EXPECT_EQ(placedOuterTopLeft(infoWindowPosition, QRect(0, 0, 1280, 1024), QSize(240, 260)),
              QPoint(520, 191));
}

// A box stands beside the window, right of it first, where the screen has
// room; else inside the window's free part; else where the toolkit puts it.
TEST(Placement, ABoxStandsBesideTheWindowWhereTheScreenHasRoom)
{
    const QRect screen(0, 0, 1280, 1024);
    const QSize box(250, 100);
    // The window as the game places it on 1280 x 1024: outer 475 x 396 at
    // (81, 157), its free part right of the drawing.
    const QRect window(81, 157, 475, 396);
    const QRect free(290, 265, 266, 168);
    const struct
    {
        const char *where;
        QRect window;
        QRect screen;
        std::optional<QPoint> topLeft;
    } cases[] = {
        {"right, centred on the window's middle", window, screen, QPoint(564, 305)},
        {"left, where the right has no room", QRect(1000, 157, 475, 396), QRect(0, 0, 1480, 1024),
         QPoint(742, 305)},
        {"below, on a screen as narrow as the window", QRect(0, 100, 475, 396),
         QRect(0, 0, 475, 800), QPoint(112, 504)},
        {"above, where below has no room", QRect(0, 300, 475, 396), QRect(0, 0, 475, 700),
         QPoint(112, 192)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(boxBesideWindow(box, c.window, free, c.screen), c.topLeft) << c.where;

    // A page no larger than the window: the box goes into its free part.
    const QRect page(0, 0, 475, 396);
    EXPECT_EQ(boxBesideWindow(box, page, QRect(201, 80, 266, 168), page), QPoint(209, 114));
    // Too large for that too: the toolkit's place.
    EXPECT_EQ(boxBesideWindow(QSize(300, 200), page, QRect(201, 80, 266, 168), page), std::nullopt);
}
