/*
 * Builds the ground between and around the bases as one shape, from grass up to banners, using the
 * measures in layout.h. Flat pieces are layered by their Coat number: paths use 1 to 4 and paving
 * 5 and 6, so the squares lie over the lanes that run into them. Most pieces are made for one lane
 * or side and then mirrored or turned to serve the other. Variation comes from Scatter with seeds
 * taken from places or indices, not from a running random state.
 */
#include <cmath>

#include "content/models/kit/palette.h"
#include "content/scenes/battlefield/scenery.h"

namespace wl::Scenery {
namespace {

using Field::kHalfLength;
using Field::kHalfWidth;
using Field::kLaneX;

constexpr float kPathHalfWidth = 0.72f;
constexpr float kTowerSquare = 1.15f;
constexpr float kCourtyard = 2.05f;
// In flat places like this one, y holds the world's z.
constexpr Vec2 kTower{Field::kTopTower.x, Field::kTopTower.z};
constexpr Vec2 kBase{Field::kBlueBase.x, Field::kBlueBase.z};

/// From base to base, on the side of x that `sign` has.
Trail Lane(float sign) {
    const float x = kLaneX * sign;
    // The course starts at (1, 9.9) for the top lane. That is about 1.12 from the middle of the
    // base, well inside the courtyard's radius of 2.05, so the paving hides where the path ends.
    return Winding(
        {{sign, kBase.y - 0.5f}, {x, 9.4f}, {x, 5.5f}, {x, -5.5f}, {x, -9.4f}, {sign, 0.5f - kBase.y}},
        0.55f);
}

/// Mown squares, over broad patches of lusher and drier grass.
Shape Grass() {
    const Vec2 half{kHalfWidth, kHalfLength};
    const auto colorAt = [](Vec3 point) {
        const float dryness = std::sin(point.x * 0.7f + point.z * 0.35f) * std::sin(point.z * 0.55f + 1);
        return Lerp(Shaded(kMeadow, 0.97f), Hex(0x9ccf52), 0.4f + 0.4f * dryness);
    };
    const auto isLight = [](Vec3 point) {
        // An odd negative sum leaves -1, not 1, so the test is for 0: the square at x = -0.5, z =
        // 0.5 sums to -1 and is dark, and its neighbour at x = -1.5 sums to -2 and is light.
        return static_cast<int>(std::floor(point.x) + std::floor(point.z)) % 2 == 0;
    };
    // One cell per unit of length makes 12 by 24 cells, whose borders match the whole numbers that
    // isLight goes by.
    const Shape grass = Terrain(
        -half, half, glm::ivec2(half * 2.f), [](Vec2) { return 0.f; }, kWhite);
    return grass.Where(isLight).Blended(colorAt) +
           grass.Where([&](Vec3 point) { return !isLight(point); }).Blended([&](Vec3 point) {
               return Shaded(colorAt(point), 0.962f);
           });
}

Shape WornPath(const Trail& lane) {
    // Half-widths of 0.92, 0.72 and 0.6 leave a fringe of pale grass and a darker rim around the
    // sand.
    Shape path = Coat(1, Ribbon(lane, kPathHalfWidth + 0.2f, Hex(0xa9c45c), 0.13f)) +
                 Coat(2, Ribbon(lane, kPathHalfWidth, Shaded(kSand, 0.9f), 0.08f)) +
                 Coat(3, Ribbon(lane, kPathHalfWidth - 0.12f, kSand, 0.11f).Mottled(0.008f));
    for (const Vec2& point : lane) {
        const Vec3 seed = OnGround(point);
        const Vec2 spot = point + 0.45f * Vec2(Scatter(seed, 2), Scatter(seed, 3));
        // Both tests use the same draw, so a point of the lane gets a blot, a pebble or neither,
        // but not both.
        if (Scatter(seed, 4) > 0.45f)
            path += Coat(4, Blot(spot, {0.13f, 0.22f}, Shaded(kSand, 0.92f), 6, 0.04f));
        if (Scatter(seed, 4) < -0.6f) path += Pebble(Shaded(kMasonry, 0.85f)).Moved(OnGround(spot));
    }
    return path;
}

/// A round square of flagstones with a kerb.
Shape Paving(Vec2 middle, float radius, const Color& kerb) {
    const int stones = static_cast<int>(radius * 10);
    const auto course = [&](float inner, float outer, const Color& color) {
        // Half the angle of one stone. A courtyard of 2.05 has 20 stones, so at z = 2 each is 2 *
        // 0.314 wide less 0.05, the gap to its neighbour.
        const float share = kPi / static_cast<float>(stones);
        const auto row = [&](float z) {
            return std::vector<Vec3>{{0.025f - z * share, 0, z}, {z * share - 0.025f, 0, z}};
        };
        return Sheet({row(outer), row(inner)}, color).Around(stones);
    };
    // The inner course is turned by half a stone, 9 degrees for 20 stones, so that its joints
    // don't line up with the kerb's.
    const Shape stonework =
        course(radius - 0.26f, radius - 0.05f, kerb) +
        course(radius * 0.3f, radius - 0.31f, kMasonry).Turned({0, 180.f / static_cast<float>(stones), 0});
    return (Coat(5, Blot({}, Vec2(radius + 0.03f), Hex(0xa39c88), stones * 2)) +
            Coat(6, stonework.Mottled(0.025f)))
        .Moved(OnGround(middle));
}

/// Hints at the middle lane while it is closed.
Shape SteppingStones() {
    Shape stones;
    for (float z = 1.7f; z < kBase.y - kCourtyard; z += 0.8f) {
        const Vec2 spot{0.2f * Scatter(kForward * z), z};
        stones += Coat(1, Blot(spot - Vec2(0.05f, 0), {0.38f, 0.32f}, Shaded(kMeadow, 0.8f), 7, 0.03f)) +
                  Coat(2, Blot(spot, {0.33f, 0.27f}, Hex(0xc9ccb0), 7, 0.04f));
    }
    // A half turn also flips x, so the stones keep their stagger on Red's side instead of
    // mirroring it.
    return stones + stones.Turned({0, 180, 0});
}

/// Nothing here is tall enough to be in a creature's way.
Shape Wildflowers(const Trail& topLane) {
    const std::vector<Shape> kinds{Tuft(Hex(0x62ac3c)),   Tuft(Hex(0x6cb640)), Tuft(Hex(0xa4d85c)),
                                   Tuft(Hex(0x62ac3c)),   Flowers(kWhite),     Flowers(Hex(0xffe45c)),
                                   Flowers(Hex(0xffb4d8))};
    Shape growth;
    // A rejected spot is not drawn again, so 340 is the upper limit and not the count.
    for (int i = 0; i < 340; ++i) {
        const Vec3 seed = kUp * static_cast<float>(i);
        const Vec2 spot{kHalfWidth * Scatter(seed), kHalfLength * Scatter(seed, 1)};
        // Folding into the quarter with positive x and z lets one tower, one base and one lane
        // stand for all of them: (-3, -9) is tested as (3, 9). This holds as long as the layout is
        // symmetric both ways.
        const Vec2 folded = glm::abs(spot);
        const bool onStone = glm::distance(folded, kTower) < kTowerSquare + 0.3f ||
                             glm::distance(folded, kBase) < kCourtyard + 0.3f || folded.x < 1.1f ||
                             (folded.y < 1.4f && folded.x < kLaneX);
        if (onStone || DistanceToTrail(topLane, folded) < kPathHalfWidth + 0.3f) continue;
        growth += kinds[i % kinds.size()].Turned({0, 180 * Scatter(seed, 2), 0}).Moved(OnGround(spot));
    }
    return growth;
}

/// A stretch of posts and rails along +z.
Shape Fence(const Vec3& start, int spans) {
    constexpr float kSpan = 0.9f;
    const float length = kSpan * static_cast<float>(spans);
    const Shape post =
        Lathe({{0.1f, 0}, {0.1f, 0.5f}}, Palette::kWood, 5) + Lathe({{0.1f, 0.5f}, {0, 0.56f}}, kSand, 5);
    const Shape rails =
        Box({0, 0.18f, length / 2}, {0.06f, 0.08f, length}, Hex(0xc48c4e)).Repeated(2, kUp * 0.2f);
    // The extra post closes the last span: 5 spans take 6 posts over a length of 4.5.
    return (post.Repeated(spans + 1, kForward * kSpan) + rails).Moved(start);
}

Shape Standard(const Vec3& foot, const TeamColors& team) {
    // The cloth hangs on the -x side of the pole, which is the side the camera looks from.
    const Shape cloth = Blade({{-0.08f, 1.6f, -0.3f},
                               {-0.08f, 1.6f, 0.3f},
                               {-0.2f, 0.85f, 0.3f},
                               {-0.24f, 0.6f, 0},
                               {-0.2f, 0.85f, -0.3f}},
                              0.05f, team.main);
    const Shape frame =
        Rod({}, kUp * 1.75f, 0.07f, 0.05f, Palette::kLeather, 5) +
        Rod({-0.06f, 1.62f, -0.38f}, {-0.06f, 1.62f, 0.38f}, 0.045f, 0.045f, Palette::kGold, 4);
    return (frame + cloth.Glowing(0.6f) + Ball({-0.18f, 1.2f, 0}, {0.04f, 0.15f, 0.12f}, Palette::kGold, 4) +
            Ball(kUp * 1.8f, Vec3(0.1f), Palette::kGold, 5))
        .Moved(foot);
}

Shape HomeGround(ETeam team) {
    const TeamColors colors = ColorsOf(team);
    // Just outside the walkable half-width of 6, so neither fences nor banners stand on ground
    // that is fought on.
    const float edge = kHalfWidth + 0.25f;
    const Shape home = Paving(kBase, kCourtyard, Lerp(colors.main, colors.light, 0.3f)) +
                       Fence({edge, 0, 6.6f}, 5).Paired() + Standard({edge, 0, 5.7f}, colors) +
                       Standard({edge, 0, kHalfLength}, colors);
    return team == ETeam::Blue ? home : home.Scaled({1, 1, -1});
}

}  // namespace

Shape CastShadow(Vec2 place, float radius, float height, const Color& color) {
    // The distance the light travels sideways while it falls half the height. For a height of 2.2
    // it is 1.1 / 0.8 = 1.375 times the sun's x and z, about (0.48, -0.66). It relies on
    // kSunlight.y being negative, and a height of 0 would leave no direction to face.
    const Vec3 reach = Vec3(kSunlight.x, 0, kSunlight.z) * (height / 2 / -kSunlight.y);
    const Shape oval = Blot({}, {radius, radius + glm::length(reach) * 0.35f}, color, radius > 0.6f ? 9 : 6);
    return oval.Facing(reach).Moved(OnGround(place) + reach * 0.8f);
}

Shape Meadow() {
    const Trail topLane = Lane(1);
    return Grass() + WornPath(topLane) + WornPath(Lane(-1)) + SteppingStones() + Wildflowers(topLane) +
           Paving(kTower, kTowerSquare, Hex(0xe0c088)).Paired() + HomeGround(ETeam::Blue) +
           HomeGround(ETeam::Red);
}

}  // namespace wl::Scenery
