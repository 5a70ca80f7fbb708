#pragma once

#include "ui/drawingelement.h"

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
    {E::Post},
    {E::Post, E::Beam},
    {E::Post, E::Beam, E::Brace},
    {E::Post, E::Beam, E::Brace, E::Rope},
    {E::Post, E::Beam, E::Brace, E::Rope, E::HangedHead},
    {E::Post, E::Beam, E::Brace, E::Rope, E::HangedHead, E::HangedBody},
    {E::Post, E::Beam, E::Brace, E::Rope, E::HangedHead, E::HangedBody, E::HangedLeftArm},
    {E::Post, E::Beam, E::Brace, E::Rope, E::HangedHead, E::HangedBody, E::HangedLeftArm, E::HangedRightArm},
    {E::Post, E::Beam, E::Brace, E::Rope, E::HangedHead, E::HangedBody, E::HangedLeftArm, E::HangedRightArm, E::HangedLeftLeg},
    {E::Post, E::Beam, E::Brace, E::Rope, E::HangedHead, E::HangedBody, E::HangedLeftArm, E::HangedRightArm, E::HangedLeftLeg, E::HangedRightLeg},
}};
inline const std::set<E> kWinElements = {
    E::Cover, E::FreedHead, E::FreedBody, E::FreedLeftArm, E::FreedRightArm, E::FreedLeftLeg, E::FreedRightLeg,
};
// clang-format on
} // namespace Drawing

// Readable failure output: the element's name.
inline void PrintTo(DrawingElement e, std::ostream *os)
{
    // clang-format off
    static const char *const names[] = {
        "Cover", "Post", "Beam", "HangedHead", "HangedBody", "FreedHead", "FreedBody",
        "Rope", "HangedLeftArm", "HangedRightArm", "HangedLeftLeg", "HangedRightLeg", "Brace",
        "FreedLeftArm", "FreedRightArm", "FreedLeftLeg", "FreedRightLeg",
    };
    // clang-format on
    const auto i = static_cast<std::size_t>(e);
    *os << (i < std::size(names) ? names[i] : "?");
}
