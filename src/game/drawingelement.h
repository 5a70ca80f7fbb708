#pragma once

#include <array>
#include <cstddef>

// The seventeen drawn shapes and lines of the main window that the game
// shows and hides: the gallows figure and the win figure. Their look and
// place belong to the window; the strip's two decorations never change and
// are the window's alone.
// clang-format off
enum class DrawingElement : std::size_t {
    Cover, Post, Beam, HangedHead, HangedBody, FreedHead, FreedBody,
    Rope, HangedLeftArm, HangedRightArm, HangedLeftLeg, HangedRightLeg, Brace,
    FreedLeftArm, FreedRightArm, FreedLeftLeg, FreedRightLeg,
    Count
};
// clang-format on

constexpr std::size_t kDrawingElementCount = static_cast<std::size_t>(DrawingElement::Count);

// What each miss shows: element n - 1 appears with the n-th miss, and stays.
// clang-format off
constexpr std::array<DrawingElement, 10> kMissStages = {
    DrawingElement::Post,           // 1
    DrawingElement::Beam,           // 2
    DrawingElement::Brace,          // 3
    DrawingElement::Rope,           // 4
    DrawingElement::HangedHead,     // 5
    DrawingElement::HangedBody,     // 6
    DrawingElement::HangedLeftArm,  // 7
    DrawingElement::HangedRightArm, // 8
    DrawingElement::HangedLeftLeg,  // 9
    DrawingElement::HangedRightLeg, // 10: the game is lost
};

// The cover over the hanged figure and the freed figure, shown in this
// order on a win.
constexpr std::array<DrawingElement, 7> kWinFigure = {
    DrawingElement::Cover,
    DrawingElement::FreedHead,
    DrawingElement::FreedBody,
    DrawingElement::FreedLeftArm,
    DrawingElement::FreedRightArm,
    DrawingElement::FreedLeftLeg,
    DrawingElement::FreedRightLeg,
};
// clang-format on

// The tenth miss, which shows the last stage, loses the game.
constexpr int kLossLimit = static_cast<int>(kMissStages.size());

// Together the two figures are every element the game shows and hides.
static_assert(kMissStages.size() + kWinFigure.size() == kDrawingElementCount);
