#pragma once

// Where the main window first stands: a quarter of the free height below
// the top of the screen and a tenth of the free width right of its left
// edge. Computed in single precision and in twips, and not clamped: a
// window larger than the screen gets a negative position (the window's
// placing then keeps its frame's corner on the screen).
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

TwipsPosition mainWindowStartPosition(const ScreenAndWindowTwips &sizes);
