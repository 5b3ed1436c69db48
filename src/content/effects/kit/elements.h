#pragma once

#include "content/effects/kit/spray.h"

/// The stuff that effects are made of, so that fire or frost looks the same wherever it shows.
/// Unless it says otherwise, each still has to be told when and where it is given off.
namespace wl::Fx {

inline constexpr Color kFlash = Hex(0xfff6c8);
inline constexpr Color kGold = Hex(0xffd23c);
inline constexpr Color kFire = Hex(0xff8a1e);
inline constexpr Color kEmber = Hex(0xe8391c);
inline constexpr Color kIce = Hex(0x74d4ff);
inline constexpr Color kSnow = Hex(0xeefaff);
inline constexpr Color kToxic = Hex(0xb4f01e);
inline constexpr Color kVenom = Hex(0x6a2c9c);
inline constexpr Color kSpore = Hex(0xc874f5);
inline constexpr Color kVolt = Hex(0xfff04a);
inline constexpr Color kStorm = Hex(0x4c52a8);
inline constexpr Color kHeal = Hex(0x62ffa0);
inline constexpr Color kLeaf = Hex(0x2f9440);
inline constexpr Color kBreeze = Hex(0xe2fff6);
inline constexpr Color kDust = Hex(0xfff2d4);
inline constexpr Color kMud = Hex(0x654326);
inline constexpr Color kStone = Hex(0xa8a6ab);
inline constexpr Color kSoot = Hex(0x39323a);

constexpr Color Faint(const Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }
inline Color Pale(const Color& color) { return Lerp(color, kWhite, 0.6f); }

Spray Flames(float size);
Spray Embers();
Spray Smoke(float size, const Color& color = Faint(kSoot, 0.6f));
Spray Mist(float size, const Color& color);
Spray Twinkles(float size, const Color& color);
Spray Snowflakes(float size);
Spray Bubbles(float size, const Color& color);
Spray Leaves();
Spray Crosses(float size);
Spray Arcs(float size, const Color& color);
/// Curved strokes of moving air that lie level and whirl about the effect.
Spray Gusts(float radius, float life = 0.5f);

// Whole bursts

Spray Flash(float size, const Color& color);
/// A ring that runs out over the ground to that radius.
Spray Shockwave(float radius, const Color& color, float seconds = 0.45f);
Spray Sparks(int count, float speed, const Color& color);
/// Chips thrown up, which fall back.
Spray Debris(int count, float speed, const Color& color);
/// Puffs that roll out over the ground to about that radius.
Spray DustRing(float radius, const Color& color = kDust);
/// Fissures that stay on the ground for a while.
Spray Cracks(float radius, float seconds);
Spray Beam(float width, float height, const Color& color);

/// A fireball that fills the radius and leaves a burn mark.
Sprays Explosion(float radius, const Color& ring = kFlash);

}  // namespace wl::Fx
