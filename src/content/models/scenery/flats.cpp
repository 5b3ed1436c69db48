/*
 * Makes flat paint for the ground and the trails it can follow. Winding turns a few corners into a
 * smooth trail of evenly spaced points, along which Ribbon can lay a band and to which
 * DistanceToTrail can measure. The shapes are built at height 0 and face up.
 */
#include "content/models/scenery/flats.h"

#include <algorithm>
#include <limits>

namespace wl::Scenery {
namespace {

Trail CutCorners(const Trail& trail) {
    // The ends stay and each side gives two points, so the count doubles: 3 corners become 6, and
    // 24 after the three passes in Winding.
    Trail cut{trail.front()};
    for (std::size_t i = 1; i < trail.size(); ++i) {
        cut.push_back(Lerp(trail[i - 1], trail[i], 0.25f));
        cut.push_back(Lerp(trail[i - 1], trail[i], 0.75f));
    }
    cut.push_back(trail.back());
    return cut;
}

}  // namespace

Shape Slab(Vec2 min, Vec2 max, const Color& color) {
    return Terrain(
        min, max, {1, 1}, [](Vec2) { return 0.f; }, color);
}

Shape Blot(Vec2 middle, Vec2 radii, const Color& color, int sides, float ragged) {
    const Shape oval =
        Lathe({{1, 0}, {0, 0}}, color, sides).Scaled({radii.x, 1, radii.y}).Moved(OnGround(middle));
    // Fraying comes after scaling and moving, so it is not stretched and varies with the place.
    return oval.Warped(
        [&](Vec3 point) { return point + ragged * Vec3(Scatter(point), 0, Scatter(point, 1)); });
}

Shape Ribbon(const Trail& trail, float halfWidth, const Color& color, float ragged) {
    std::vector<Vec3> left;
    std::vector<Vec3> right;
    for (std::size_t i = 0; i < trail.size(); ++i) {
        const Vec2 along =
            glm::normalize(trail[std::min(i + 1, trail.size() - 1)] - trail[i == 0 ? 0 : i - 1]);
        const Vec3 leftward{-along.y, 0, along.x};
        const Vec3 middle = OnGround(trail[i]);
        left.push_back(middle + leftward * (halfWidth + ragged * Scatter(middle)));
        right.push_back(middle - leftward * (halfWidth + ragged * Scatter(middle, 1)));
    }
    // The left row has to come first, or the band would face down.
    return Sheet({left, right}, color);
}

Trail Winding(const Trail& corners, float step) {
    const Trail smooth = CutCorners(CutCorners(CutCorners(corners)));
    Trail even{smooth.front()};
    float ahead = step;
    for (std::size_t i = 1; i < smooth.size(); ++i) {
        const float length = glm::distance(smooth[i - 1], smooth[i]);
        // `ahead` carries the remainder past each corner: with a step of 1 and lengths of 0.75,
        // the first new point falls 0.25 into the second length. The step must be above 0 for the
        // loop to end.
        for (; ahead < length; ahead += step) even.push_back(Lerp(smooth[i - 1], smooth[i], ahead / length));
        ahead -= length;
    }
    even.push_back(smooth.back());
    return even;
}

float DistanceToTrail(const Trail& trail, Vec2 place) {
    float nearestSquared = std::numeric_limits<float>::max();
    // Measures to the points, not the lines between them: with points 1 apart, a place midway
    // between two reads 0.5.
    for (const Vec2& point : trail)
        nearestSquared = std::min(nearestSquared, glm::dot(point - place, point - place));
    return glm::sqrt(nearestSquared);
}

}  // namespace wl::Scenery
