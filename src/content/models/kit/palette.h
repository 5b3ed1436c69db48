#pragma once

#include "base/team.h"
#include "engine/world/math.h"

namespace wl {

/// What a side wears.
struct TeamColors {
    Color main;
    Color dark;
    Color light;
};

constexpr TeamColors ColorsOf(ETeam team) {
    if (team == ETeam::Red) return {Rgb(233, 56, 56), Hex(0xa82238), Hex(0xff9486)};
    if (team == ETeam::Blue) return {Rgb(28, 124, 255), Hex(0x1a4cb8), Hex(0x8cc8ff)};
    return {Hex(0xa9adb4), Hex(0x70757f), Hex(0xdcdfe3)};
}

/// Colours that all models share, so that they look like one set of toys.
namespace Palette {

inline constexpr Color kGold = Hex(0xffc53d);
inline constexpr Color kIvory = Hex(0xfff3d6);
inline constexpr Color kSteel = Hex(0xbcc6d4);
inline constexpr Color kLeather = Hex(0x8a5632);
inline constexpr Color kWood = Hex(0xa8713d);
inline constexpr Color kInk = Hex(0x211c26);
inline constexpr Color kTongue = Hex(0xf2707e);

}  // namespace Palette

}  // namespace wl
