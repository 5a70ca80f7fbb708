#pragma once

#include "game/game.h"

#include <algorithm>
#include <array>
#include <cstddef>

// The seventeen drawn shapes and lines of the main window that the game's
// misses and its win show: the gallows figure and the win figure. The
// strip's two decorations never change.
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
constexpr std::array<DrawingElement, Game::kLossLimit> kMissStages = {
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

// Together the two figures are every element the game shows and hides.
static_assert(kMissStages.size() + kWinFigure.size() == kDrawingElementCount);

// Whether the drawing shows element after the misses so far, with the win
// figure once the game is won: the stages stay, the cover and the freed
// figure come in front of them.
constexpr bool isDrawn(DrawingElement element, int misses, bool won)
{
    const auto shownStages = static_cast<std::ptrdiff_t>(std::clamp(misses, 0, Game::kLossLimit));
    const auto stagesEnd = kMissStages.begin() + shownStages;
    const bool stage = std::find(kMissStages.begin(), stagesEnd, element) != stagesEnd;
    const bool winFigure =
        std::find(kWinFigure.begin(), kWinFigure.end(), element) != kWinFigure.end();
    return stage || (won && winFigure);
}
