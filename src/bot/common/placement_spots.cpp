/*
 * Draws random spots inside fixed rectangles on Blue's side and reflects them across the centre
 * line for Red, so both sides get the same layout.
 */
#include "bot/common/placement_spots.h"

#include "engine/world/random.h"

namespace wl {
namespace {

Vec3 Spot(float minX, float maxX, float minZ, float maxZ) {
    return {Random::Range(minX, maxX), 1, Random::Range(minZ, maxZ)};
}

// Only z changes sign, so top and bottom keep their x side: (3, 1, 4) becomes (3, 1, -4).
Vec3 Mirrored(const Vec3& spot) { return {spot.x, spot.y, -spot.z}; }

}  // namespace

Vec3 GetBlueBaseTop() { return Spot(0, 5.5f, 7.5f, 9); }
Vec3 GetBlueBaseBottom() { return Spot(-5.5f, 0, 7.5f, 9); }
Vec3 GetBlueTop() { return Spot(0.8f, 5.5f, 2, 6); }
Vec3 GetBlueBottom() { return Spot(-5.5f, -0.8f, 2, 6); }

Vec3 GetRedBaseTop() { return Mirrored(GetBlueBaseTop()); }
Vec3 GetRedBaseBottom() { return Mirrored(GetBlueBaseBottom()); }
Vec3 GetRedTop() { return Mirrored(GetBlueTop()); }
Vec3 GetRedBottom() { return Mirrored(GetBlueBottom()); }

}  // namespace wl
