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
