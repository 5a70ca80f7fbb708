#pragma once

#include <array>
#include <cstddef>

// The nineteen drawn shapes and lines of the main window. The game only
// shows and hides them; their look belongs to the window.
// clang-format off
enum class DrawingElement : std::size_t {
    Figur1, Figur2, Figur3, Figur4, Figur5, Figur6, Figur7, Figur8,
    Linie1, Linie2, Linie3, Linie4, Linie5, Linie6, Linie7, Linie8, Linie9, Linie10, Linie11,
    Count
};
// clang-format on

constexpr std::size_t kDrawingElementCount = static_cast<std::size_t>(DrawingElement::Count);

// What each miss shows: element n - 1 appears with the n-th miss.
// clang-format off
constexpr std::array<DrawingElement, 10> kMissStages = {
    DrawingElement::Figur2, DrawingElement::Figur3, DrawingElement::Linie6,
    DrawingElement::Linie1, DrawingElement::Figur4, DrawingElement::Figur5,
    DrawingElement::Linie2, DrawingElement::Linie3, DrawingElement::Linie4,
    DrawingElement::Linie5,
};
// clang-format on

// The cover and the freed figure, shown in this order on a win.
// clang-format off
constexpr std::array<DrawingElement, 7> kWinFigure = {
    DrawingElement::Figur1, DrawingElement::Figur6, DrawingElement::Figur7,
    DrawingElement::Linie7, DrawingElement::Linie8, DrawingElement::Linie9,
    DrawingElement::Linie10,
};
// clang-format on

// Game setup hides the gallows figure and then the win figure.
// clang-format off
constexpr std::array<DrawingElement, 17> kHiddenBySetup = {
    DrawingElement::Figur2, DrawingElement::Figur3, DrawingElement::Figur4,
    DrawingElement::Figur5, DrawingElement::Linie1, DrawingElement::Linie2,
    DrawingElement::Linie3, DrawingElement::Linie4, DrawingElement::Linie5,
    DrawingElement::Linie6, DrawingElement::Figur1, DrawingElement::Figur6,
    DrawingElement::Figur7, DrawingElement::Linie7, DrawingElement::Linie8,
    DrawingElement::Linie9, DrawingElement::Linie10,
};
// clang-format on
