#pragma once

#include "content/models/kit/shapes.h"

/// What grows and lies about in the forest. Each stands on the origin and is only ever seen from above.
namespace wl::Scenery {

inline constexpr Color kMeadow = Hex(0x86c64e);
inline constexpr Color kForestFloor = Hex(0x4f9c45);
inline constexpr Color kEarth = Hex(0xa67c48);
inline constexpr Color kSand = Hex(0xe6c78a);
inline constexpr Color kRock = Hex(0xa3a8b0);
inline constexpr Color kMasonry = Hex(0xd9d2c2);
inline constexpr Color kShallows = Hex(0x62d0e8);
inline constexpr Color kDeepWater = Hex(0x35aee2);

Shape Pine(const Color& needles);
Shape Broadleaf(const Color& leaves);
/// The same two in few triangles, for far away.
Shape DistantPine(const Color& needles);
Shape DistantBroadleaf(const Color& leaves);

Shape Bush(const Color& leaves);
Shape BerryBush(const Color& leaves, const Color& berries);
Shape Rocks();
Shape Pebble(const Color& color);
Shape Stump();
Shape Mushrooms();
Shape Tuft(const Color& color);
Shape Flowers(const Color& petals);
Shape LilyPad();

}  // namespace wl::Scenery
