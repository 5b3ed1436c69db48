#pragma once

#include <vector>

#include "content/models/kit/shapes.h"

/// Shapes that lie flat on y = 0, like paint on the ground. Their places are (x, z).
namespace wl::Scenery {

using Trail = std::vector<Vec2>;

inline Vec3 OnGround(Vec2 place) { return {place.x, 0, place.y}; }

/// Lifts paint just enough to cover that of the lower coats, and stay beneath creatures' shadows.
inline Shape Coat(int coat, const Shape& paint) {
    return paint.Moved(kUp * 0.003f * static_cast<float>(coat));
}

Shape Slab(Vec2 min, Vec2 max, const Color& color);
/// An oval whose edge strays by up to `ragged`.
Shape Blot(Vec2 middle, Vec2 radii, const Color& color, int sides = 8, float ragged = 0);
/// A band along a trail whose edges stray by up to `ragged`.
Shape Ribbon(const Trail& trail, float halfWidth, const Color& color, float ragged = 0);

/// The trail with its corners rounded off and a point about every `step`.
Trail Winding(const Trail& corners, float step);
float DistanceToTrail(const Trail& trail, Vec2 place);

}  // namespace wl::Scenery
