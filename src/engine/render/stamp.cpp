/*
 * Paints the built-in stamps by formula into one sheet of 5 by 4 cells. Each shape function turns
 * a point of the square into alpha and brightness, and `kShapes` links it to its `Stamp` by
 * position. `PaintStamps` and `RegionOf` both place a stamp through `CornerOf`, so the texture
 * coordinates match what was painted. The painting waits until the shared texture's pixels are
 * first needed.
 */
#include "engine/render/stamp.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace wl {
namespace {

constexpr int kCell = 128;
// Leaves 8 unpainted pixels between neighbouring stamps, so that filtering and the smaller mipmaps
// do not readily mix them.
constexpr int kMargin = 4;
constexpr int kColumns = 5;
constexpr int kRows = 4;

/// What a stamp has at one point of the square from (-1, -1) to (1, 1), y up.
struct Ink {
    float alpha;
    float brightness = 1;
};

/// Full inside a shape, with a pixel's worth of soft edge; `distance` is negative inside.
float Within(float distance) { return glm::smoothstep(0.012f, -0.012f, distance); }
// Squared, so it is 1 at distance 0, a quarter at half the reach and 0 from the reach on.
float Falloff(float distance, float reach) { return std::pow(Clamp01(1 - distance / reach), 2.f); }

// Takes the nearest point of each segment, with `share` clamped to its ends. Consecutive points
// must differ, or the division is by zero.
float DistanceToPath(Vec2 point, std::initializer_list<Vec2> path) {
    float nearest = 10;
    for (const Vec2* from = path.begin(); from + 1 != path.end(); ++from) {
        const Vec2 step = from[1] - *from;
        const float share = Clamp01(glm::dot(point - *from, step) / glm::dot(step, step));
        nearest = std::min(nearest, glm::distance(point, *from + step * share));
    }
    return nearest;
}

/// Turns the point by whole steps of a circle of `count` into the sector that points up.
Vec2 Fold(Vec2 point, int count) {
    // The swapped arguments measure the angle from straight up, and `remainder` leaves at most
    // half a step either way. With a count of 4, (1, 0) is one whole step off and becomes (0, 1).
    const float angle = std::remainder(std::atan2(point.x, point.y), 2 * kPi / static_cast<float>(count));
    return glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
}

Ink Glow(Vec2 p) { return {std::pow(glm::smoothstep(1.f, 0.f, glm::length(p)), 1.5f)}; }
Ink Blob(Vec2 p) { return {glm::smoothstep(1.f, 0.55f, glm::length(p))}; }
Ink Disc(Vec2 p) { return {Within(glm::length(p) - 0.99f)}; }
// The band runs from radius 0.9 to 0.99.
Ink Ring(Vec2 p) { return {Within(std::abs(glm::length(p) - 0.945f) - 0.045f)}; }
Ink Wave(Vec2 p) { return {Disc(p).alpha * std::pow(glm::length(p), 6.f)}; }

Ink Bubble(Vec2 p) {
    // From 0.12 in the middle to 0.92 at the rim.
    const float shell = 0.12f + 0.8f * std::pow(glm::length(p), 5.f);
    const float highlight = glm::smoothstep(0.24f, 0.1f, glm::distance(p, Vec2(-0.36f, 0.44f)));
    return {Disc(p).alpha * std::max(shell, highlight)};
}

Ink Spark(Vec2 p) {
    // `Fold` and `abs` reduce the four rays to one half-ray. Without the added 0.008 the axis
    // would stay half opaque where the ray has no width left, as `Within(0)` is 0.5.
    const Vec2 q = glm::abs(Fold(p, 4));
    return {Within(q.x - 0.2f * std::pow(Clamp01(1 - q.y), 2.5f) + 0.008f) +
            0.7f * Falloff(glm::length(p), 0.7f)};
}

Ink Star(Vec2 p) {
    const Vec2 q = Fold(p, 5);
    // A slanted line from the tip at 0.98 bounds each point; one side is darker, like a facet.
    return {Within(std::abs(q.x) * 0.89f + (q.y - 0.98f) * 0.45f), q.x > 0 ? 0.86f : 1};
}

Ink Rays(Vec2 p) {
    const Vec2 q = Fold(p, 12);
    return {glm::smoothstep(0.03f, -0.03f, std::abs(q.x) - 0.13f * q.y) * Clamp01(1 - glm::length(p))};
}

Ink Smoke(Vec2 p) {
    float distance = 1;
    for (const Vec3& puff : {Vec3(0, -0.05f, 0.66f), Vec3(-0.5f, -0.15f, 0.44f), Vec3(0.5f, -0.2f, 0.42f),
                             Vec3(-0.24f, 0.42f, 0.46f), Vec3(0.34f, 0.34f, 0.44f), Vec3(0, -0.5f, 0.42f)}) {
        // The smallest distance joins the six circles into one outline; `z` is the radius.
        distance = std::min(distance, glm::distance(p, Vec2(puff)) - puff.z);
    }
    return {glm::smoothstep(0.04f, -0.14f, distance), 0.88f + 0.14f * p.y};
}

Ink Flame(Vec2 p) {
    const float height = Clamp01(p.y / 2 + 0.5f);
    // Half the flame's width: zero at both ends and widest, about 0.57, at a height near 0.29.
    const float width = 1.6f * std::sqrt(height) * std::pow(1 - height, 1.2f);
    const float sway = 0.16f * height * std::sin(height * 7);
    return {glm::smoothstep(0.f, -0.16f, std::abs(p.x - sway) - width)};
}

Ink Flake(Vec2 p) {
    const Vec2 q = glm::abs(Fold(p, 6));
    // Mirrored by `abs`, the one twig below appears on both sides of each arm.
    const float arm = DistanceToPath(q, {{0, 0}, {0, 0.9f}});
    return {Within(std::min(arm, DistanceToPath(q, {{0, 0.48f}, {0.22f, 0.68f}})) - 0.075f)};
}

Ink Leaf(Vec2 p) {
    // The overlap of two circles of radius 1.22 centred at x = -0.75 and 0.75, which meet in tips
    // near y = ±0.96.
    return {Within(glm::length(Vec2(std::abs(p.x) + 0.75f, p.y)) - 1.22f), p.x > 0 ? 0.8f : 1};
}
Ink Shard(Vec2 p) { return {Within(std::abs(p.x) + 0.45f * (std::abs(p.y) - 0.98f)), p.x > 0 ? 0.75f : 1}; }

Ink Bolt(Vec2 p) {
    const float distance = DistanceToPath(p, {{0.1f, 1},
                                              {-0.3f, 0.55f},
                                              {0.28f, 0.38f},
                                              {-0.34f, -0.15f},
                                              {0.24f, -0.34f},
                                              {-0.12f, -0.7f},
                                              {0, -1}});
    return {Within(distance - 0.05f) + 0.6f * Falloff(distance, 0.4f)};
}

Ink Plus(Vec2 p) { return {Within(DistanceToPath(Fold(p, 4), {{0, 0}, {0, 0.66f}}) - 0.28f)}; }
Ink Arrow(Vec2 p) {
    return {Within(DistanceToPath(p, {{-0.7f, -0.35f}, {0, 0.4f}, {0.7f, -0.35f}}) - 0.22f)};
}

Ink Slash(Vec2 p) {
    // Cuts a lower circle out of the disc: (0, 0) is 0.4 from its centre and empty, (0, 0.9) is
    // 1.3 away and full.
    return {Disc(p).alpha * glm::smoothstep(1.02f, 1.22f, glm::distance(p, Vec2(0, -0.4f)))};
}

Ink Crack(Vec2 p) {
    // Bending the point before folding makes the seven fissures differ.
    const Vec2 q = Fold(p + 0.07f * Vec2(std::sin(p.y * 6), std::sin(p.x * 5)), 7);
    const float distance =
        DistanceToPath(q, {{0, 0}, {0.05f, 0.3f}, {-0.09f, 0.48f}, {0.08f, 0.68f}, {0, 0.9f}});
    return {Within(distance - 0.065f * (1 - q.y))};
}

Ink Square(Vec2) { return {1}; }

/// In the order of `Stamp`.
constexpr Ink (*kShapes[])(Vec2) = {Glow,  Blob,  Disc, Ring,  Wave, Bubble, Spark, Star,  Rays,  Smoke,
                                    Flame, Flake, Leaf, Shard, Bolt, Plus,   Arrow, Slash, Crack, Square};
// Catches a missing shape but not two swapped ones, and relies on `Square` staying last.
static_assert(std::size(kShapes) == static_cast<int>(Stamp::Square) + 1);
static_assert(std::size(kShapes) <= kColumns * kRows);

constexpr int kSide = kCell - 2 * kMargin;

// Stamp 7 is in column 2, row 1, so its corner is (260, 132).
glm::ivec2 CornerOf(int stamp) { return glm::ivec2(stamp % kColumns, stamp / kColumns) * kCell + kMargin; }

Image PaintStamps() {
    Image sheet(kColumns * kCell, kRows * kCell);
    for (int stamp = 0; stamp < std::ssize(kShapes); ++stamp) {
        const glm::ivec2 corner = CornerOf(stamp);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Samples pixel centres; the next line flips y, because rows run downwards while
                // shapes have y up.
                const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(kSide);
                const Ink ink = kShapes[stamp]({share.x * 2 - 1, 1 - share.y * 2});
                sheet.At(corner.x + x, corner.y + y) = ToPixel({Vec3(ink.brightness), ink.alpha});
            }
        }
    }
    return sheet;
}

}  // namespace

StampRegion RegionOf(Stamp stamp) {
    const Vec2 sheet(kColumns * kCell, kRows * kCell);
    const glm::ivec2 corner = CornerOf(static_cast<int>(stamp));
    return {Vec2(corner) / sheet, Vec2(corner + kSide) / sheet};
}

TexturePtr StampTexture() {
    return SharedTexture("Engine/Stamps", [] {
        return Texture::Deferred(kColumns * kCell, kRows * kCell, PaintStamps, {.mipmaps = true});
    });
}

}  // namespace wl
