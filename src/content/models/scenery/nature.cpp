/*
 * Builds the forest's plants, stones and stump as low-sided meshes, mostly by spinning short
 * profiles of radius and height pairs with Lathe. Trees and bushes are put together from Clump,
 * Bough and Trunk; the foliage stays white until Sunlit gives it its colours. Parts are scaled
 * about the origin before they are moved, since scaling afterwards would stretch their offsets
 * too.
 */
#include "content/models/scenery/nature.h"

#include "content/models/kit/palette.h"

namespace wl::Scenery {
namespace {

constexpr Color kBark = Hex(0x80522f);

/// Darker and cooler below, sunlit and warmer on top.
Shape Sunlit(const Shape& foliage, const Color& color) {
    // Red drops most at the bottom and gains most at the top: a grey of 0.5 runs from (0.34, 0.38,
    // 0.45) up to (0.6, 0.56, 0.475).
    return foliage.Graded(color * Color(0.68f, 0.76f, 0.9f, 1), color * Color(1.2f, 1.12f, 0.95f, 1))
        .Mottled(0.04f);
}

Shape Clump(const Vec3& middle, float radius, int sides) {
    const Shape clump = Lathe({{0.7f, -0.6f}, {1, 0}, {0.68f, 0.62f}, {0, 0.85f}}, kWhite, sides);
    return clump.Scaled(radius).Moved(middle).Roughened(radius * 0.11f);
}

Shape Bough(float radius, float bottom, float top, int sides) {
    return Lathe({{radius, bottom}, {0, top}}, kWhite, sides);
}

Shape Trunk(float height) { return Lathe({{0.24f, 0}, {0.14f, height}}, kBark, 5); }

}  // namespace

Shape Pine(const Color& needles) {
    // The tiers overlap so that no gap shows: they span 0.45 to 1.7, 1.1 to 2.2 and 1.75 to 2.7.
    // Seven sides put a corner every 51 degrees, so the turn of 25 sets the middle tier's corners
    // about halfway between those of the lowest.
    const Shape boughs = Sunlit(Bough(0.95f, 0.45f, 1.7f, 7), Shaded(needles, 0.92f)) +
                         Sunlit(Bough(0.74f, 1.1f, 2.2f, 7).Turned({0, 25, 0}), needles) +
                         Sunlit(Bough(0.5f, 1.75f, 2.7f, 6), Shaded(needles, 1.08f));
    return Trunk(0.6f) + boughs;
}

Shape Broadleaf(const Color& leaves) {
    // The main clump's underside is at 1.6 - 0.6 * 0.85 = 1.09, where the trunk of 1.1 just meets
    // it.
    const Shape crown = Clump({0, 1.6f, 0}, 0.85f, 7) + Clump({0.55f, 1.2f, 0.3f}, 0.58f, 5) +
                        Clump({-0.5f, 1.25f, -0.35f}, 0.55f, 5);
    return Trunk(1.1f) + Sunlit(crown, leaves);
}

Shape DistantPine(const Color& needles) {
    return Sunlit(Bough(0.95f, 0.2f, 1.9f, 6), needles) + Sunlit(Bough(0.62f, 1.3f, 2.6f, 5), needles);
}

Shape DistantBroadleaf(const Color& leaves) { return Sunlit(Clump({0, 0.9f, 0}, 1.05f, 6), leaves); }

Shape Bush(const Color& leaves) {
    return Sunlit(Clump({0, 0.22f, 0}, 0.42f, 6) + Clump({0.36f, 0.14f, 0.16f}, 0.29f, 5), leaves);
}

Shape BerryBush(const Color& leaves, const Color& berries) {
    const Shape berry = Lathe({{0.08f, 0}, {0, 0.08f}}, berries, 4);
    return Bush(leaves) + berry.Moved({0.27f, 0.46f, 0}).Around(4) + berry.Moved({0, 0.57f, 0.04f});
}

Shape Rocks() {
    // Both clumps reach below zero, the larger to 0.2 - 0.6 * 0.46 = -0.076, so the stones sit in
    // the ground.
    const Shape rocks = Clump({0, 0.2f, 0}, 0.46f, 5) + Clump({0.42f, 0.08f, 0.3f}, 0.24f, 5);
    return rocks.Graded(Shaded(kRock, 0.8f), Shaded(kRock, 1.15f)).Mottled(0.06f);
}

Shape Pebble(const Color& color) { return Lathe({{0.1f, 0}, {0, 0.06f}}, color, 5).Scaled({1, 1, 1.3f}); }

Shape Stump() {
    // The cut face is a flat disc at the rim's height, and the ring on it lies 0.01 higher so that
    // the two do not share a plane.
    return Lathe({{0.38f, 0}, {0.27f, 0.14f}, {0.26f, 0.36f}}, kBark, 7) +
           Lathe({{0.26f, 0.36f}, {0, 0.36f}}, kSand, 7) + Lathe({{0.12f, 0.37f}, {0, 0.37f}}, kEarth, 6);
}

Shape Mushrooms() {
    const Shape mushroom = Lathe({{0.07f, 0}, {0.05f, 0.2f}}, Palette::kIvory, 4) +
                           Lathe({{0.2f, 0.18f}, {0.13f, 0.3f}, {0, 0.34f}}, Hex(0xf07a3a), 6) +
                           Lathe({{0.06f, 0.33f}, {0, 0.35f}}, kWhite, 3);
    return mushroom + mushroom.Scaled(0.65f).Moved({0.2f, 0, 0.22f});
}

Shape Tuft(const Color& color) {
    // Both points of the upper row coincide, which narrows the strip to a tip.
    const Shape blade =
        Sheet({{{0, 0.22f, 0.13f}, {0, 0.22f, 0.13f}}, {{-0.05f, 0, 0.02f}, {0.05f, 0, 0.02f}}}, color);
    return blade.TwoSided().Around(4).Graded(color, Shaded(color, 1.2f)).Glowing(0.8f);
}

Shape Flowers(const Color& petals) {
    const Shape flower = Lathe({{0.09f, 0.02f}, {0, 0.02f}}, petals, 5) +
                         Lathe({{0.04f, 0.025f}, {0, 0.025f}}, Hex(0xffb020), 3);
    return flower + flower.Scaled(0.8f).Moved({0.22f, 0, 0.12f}) +
           flower.Scaled(0.7f).Moved({0.02f, 0, 0.27f});
}

Shape LilyPad() {
    return Lathe({{0.24f, 0.03f}, {0, 0.03f}}, Hex(0x62bc4e), 7) +
           Lathe({{0.1f, 0.04f}, {0, 0.12f}}, Hex(0xffb0d4), 5).Moved({0.06f, 0, 0}) +
           Lathe({{0.16f, 0.03f}, {0, 0.03f}}, Hex(0x7ccc58), 6).Moved({0.2f, 0, 0.42f});
}

}  // namespace wl::Scenery
