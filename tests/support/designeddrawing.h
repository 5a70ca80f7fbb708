#pragma once

#include "game/drawingelement.h"

#include <array>
#include <ostream>
#include <set>

// The drawing as designed, written out here rather than taken from the
// game's tables: what is visible after each number of misses (the post,
// the beam, the brace, the rope, then the head, body, arms and legs of the
// hanged figure), and what a win adds (the cover and the freed figure).
namespace Drawing {
using E = DrawingElement;
// clang-format off
inline const std::array<std::set<E>, 11> kVisibleAfterMisses = {{
    {},
    {E::Figur2},
    {E::Figur2, E::Figur3},
    {E::Figur2, E::Figur3, E::Linie6},
    {E::Figur2, E::Figur3, E::Linie6, E::Linie1},
    {E::Figur2, E::Figur3, E::Linie6, E::Linie1, E::Figur4},
    {E::Figur2, E::Figur3, E::Linie6, E::Linie1, E::Figur4, E::Figur5},
    {E::Figur2, E::Figur3, E::Linie6, E::Linie1, E::Figur4, E::Figur5, E::Linie2},
    {E::Figur2, E::Figur3, E::Linie6, E::Linie1, E::Figur4, E::Figur5, E::Linie2, E::Linie3},
    {E::Figur2, E::Figur3, E::Linie6, E::Linie1, E::Figur4, E::Figur5, E::Linie2, E::Linie3, E::Linie4},
    {E::Figur2, E::Figur3, E::Linie6, E::Linie1, E::Figur4, E::Figur5, E::Linie2, E::Linie3, E::Linie4, E::Linie5},
}};
inline const std::set<E> kWinElements = {
    E::Figur1, E::Figur6, E::Figur7, E::Linie7, E::Linie8, E::Linie9, E::Linie10,
};
// clang-format on
} // namespace Drawing

// Readable failure output: the element's name.
inline void PrintTo(DrawingElement e, std::ostream *os)
{
    // clang-format off
    static const char *const names[] = {
        "Figur1", "Figur2", "Figur3", "Figur4", "Figur5", "Figur6", "Figur7",
        "Linie1", "Linie2", "Linie3", "Linie4", "Linie5", "Linie6", "Linie7", "Linie8", "Linie9", "Linie10",
    };
    // clang-format on
    const auto i = static_cast<std::size_t>(e);
    *os << (i < std::size(names) ? names[i] : "?");
}
