/*
 * Turns screen and frame sizes into a start corner: heights 12000 and 8000 give top 1000.
 */
#include "game/placement.h"

TwipsPosition mainWindowStartPosition(const ScreenAndWindowTwips &sizes)
{
    TwipsPosition position;
    position.top = (sizes.screenHeight - sizes.windowHeight) / 4.0f;
    position.left = (sizes.screenWidth - sizes.windowWidth) / 10.0f;
    return position;
}
