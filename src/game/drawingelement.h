#pragma once

#include <array>
#include <cstddef>

// The seventeen drawn shapes and lines of the main window that the game
// shows and hides: the gallows figure and the win figure. Their look and
// place belong to the window; the strip's two decorations (Figur8, Linie11)
// never change and are the window's alone.
// clang-format off
enum class DrawingElement : std::size_t {
    Figur1, Figur2, Figur3, Figur4, Figur5, Figur6, Figur7,
    Linie1, Linie2, Linie3, Linie4, Linie5, Linie6, Linie7, Linie8, Linie9, Linie10,
    Count
};
// clang-format on

constexpr std::size_t kDrawingElementCount = static_cast<std::size_t>(DrawingElement::Count);

// What each miss shows: element n - 1 appears with the n-th miss, and stays.
// clang-format off
constexpr std::array<DrawingElement, 10> kMissStages = {
    DrawingElement::Figur2,  // 1: the post
    DrawingElement::Figur3,  // 2: the beam
    DrawingElement::Linie6,  // 3: the brace
    DrawingElement::Linie1,  // 4: the rope
    DrawingElement::Figur4,  // 5: the head
    DrawingElement::Figur5,  // 6: the body
    DrawingElement::Linie2,  // 7: the left arm
    DrawingElement::Linie3,  // 8: the right arm
    DrawingElement::Linie4,  // 9: the left leg
    DrawingElement::Linie5,  // 10: the right leg; the game is lost
};

// The cover and the freed figure, shown in this order on a win.
constexpr std::array<DrawingElement, 7> kWinFigure = {
    DrawingElement::Figur1,  // the cover over the hanged figure
    DrawingElement::Figur6,  // the head
    DrawingElement::Figur7,  // the body
    DrawingElement::Linie7,  // the raised left arm
    DrawingElement::Linie8,  // the raised right arm
    DrawingElement::Linie9,  // the left leg
    DrawingElement::Linie10, // the right leg
};
// clang-format on

// Together the two figures are every element the game shows and hides.
static_assert(kMissStages.size() + kWinFigure.size() == kDrawingElementCount);
