/*
 * Models the middle of the field in its different states: the sunken pool with its kerb, the
 * barricade across it, the paved piece that fills the gap, and the road between the bases. Flat
 * parts lie almost in one plane, so they are given Coat numbers that rise from the lowest layer to
 * the topmost. The road's numbers, 3 and 4, stay below those of the pool and the centre piece.
 */
#include "content/models/kit/palette.h"
#include "content/scenes/battlefield/scenery.h"

namespace wl::Scenery {
namespace {

// The cut follows the blocking wall's size but is 0.2 deeper on both sides in z, which the second
// component stands for.
constexpr Vec2 kHalfCut{Field::kCenterWallSize.x / 2, Field::kCenterWallSize.z / 2 + 0.2f};
constexpr Color kMortar = Hex(0xa39c88);
constexpr Color kMoss = Hex(0x5aa83e);

/// Flagstones about `size` across that fill a rectangle about the origin, each row shifted against the last.
Shape Flagstones(Vec2 half, float size) {
    // The count is rounded and the stone then stretched to fit: 1.6 across at size 0.53 gives 3
    // stones of 0.533. The rectangle must measure more than half a stone each way, or a count of
    // zero is divided by.
    const glm::ivec2 counts(glm::round(half * 2.f / size));
    const Vec2 stone = half * 2.f / Vec2(counts);
    Shape paving;
    for (int row = 0; row < counts.y; ++row) {
        // Odd rows start half a stone early and hold one more, and clamping to the rectangle cuts
        // both end stones to half width.
        for (int column = 0; column < counts.x + row % 2; ++column) {
            const Vec2 corner =
                -half + stone * (Vec2(column, row) - Vec2(0.5f * static_cast<float>(row % 2), 0));
            const Color color = Shaded(kMasonry, 0.97f + 0.05f * Scatter(OnGround(corner)));
            // Each stone gives up 0.025 on every edge, which leaves joints of 0.05 for the mortar
            // beneath.
            paving += Slab(glm::max(corner, -half) + 0.025f, glm::min(corner + stone, half) - 0.025f, color);
        }
    }
    return paving;
}

/// Stones end to end around the cut.
Shape Kerb() {
    // Stones of 0.47 at steps of 0.5 leave joints of 0.03. The counts are fixed, 8 along a side
    // for 4 units and 4 along an end for 2, so they must be changed along with the size of the
    // cut.
    const Shape stone = Box({}, {0.47f, 0.16f, 0.2f}, kMasonry, 0.04f);
    const Shape side = stone.Moved({0.25f - kHalfCut.x, 0, kHalfCut.y}).Repeated(8, kRight * 0.5f);
    const Shape end = stone.Turned({0, 90, 0}).Moved({kHalfCut.x, 0, -0.75f}).Repeated(4, kForward * 0.5f);
    return (side + end).Around(2).Mottled();
}

}  // namespace

Shape CenterCut() {
    // The far side's masonry shows above the water, which makes the pool look sunken.
    const Shape water = Coat(5, Slab(-kHalfCut, kHalfCut, Shaded(kRock, 0.6f))) +
                        Coat(6, Slab(-kHalfCut, kHalfCut - Vec2(0.3f, 0), kDeepWater)) +
                        Coat(7, Slab(-kHalfCut + Vec2(0, 0.35f), kHalfCut - Vec2(0.3f, 0.35f), kShallows));
    return water + Kerb() + LilyPad().Scaled(0.6f).Turned({0, 60, 0}).Moved({-1, 0.02f, 0.6f}).Around(2);
}

Shape CenterWall() {
    const auto stake = [](float length) {
        return Lathe({{0.11f, 0}, {0.11f, length - 0.3f}}, Palette::kWood, 5) +
               Lathe({{0.11f, length - 0.3f}, {0, length}}, kSand, 5);
    };
    // The half turn about the middle adds the opposite stake. The pair crosses at a height of
    // about 0.32, so the log at 0.62 lies in the fork.
    const Shape crossed = stake(1.35f).Turned({48, 0, 0}).Moved({0.1f, 0, -0.36f}).Around(2);
    const Shape lashing = Rod({-0.05f, 0.62f, 0}, {0.05f, 0.62f, 0}, 0.21f, 0.21f, Palette::kIvory);
    const Shape trunk = Rod({-1.8f, 0.62f, 0}, {1.8f, 0.62f, 0}, 0.19f, 0.19f, Palette::kLeather);
    const Shape pier = Box(kUp * 0.36f, {0.42f, 0.72f, 0.74f}, kRock, 0.07f) +
                       Dome({0, 0.72f, 0.08f}, {0.17f, 0.07f, 0.22f}, kMoss, 6);
    // Five frames stand from -1.2 to 1.2. The log's ends at 1.8 are hidden inside the piers, which
    // span 1.55 to 1.97.
    return (trunk + (crossed + lashing).Moved(kRight * -1.2f).Repeated(5, kRight * 0.6f) +
            pier.Moved(kRight * 1.76f).Around(2))
        .Mottled();
}

Shape CenterPiece() {
    // The kerb reaches 0.1 beyond the cut, so 0.12 covers it with 0.02 to spare.
    const Vec2 half = kHalfCut + 0.12f;
    // The rays start at 0.3, just clear of the disc's 0.25, and end at 0.72, within the grey round
    // of 0.86.
    const Shape ray =
        Sheet({{{0, 0, 0.72f}, {0, 0, 0.72f}}, {{-0.13f, 0, 0.3f}, {0.13f, 0, 0.3f}}}, Palette::kGold);
    const Shape sun = Blot({}, Vec2(0.25f), Palette::kGold, 10) + ray.Around(8);
    return Coat(5, Box(kUp * -0.5f, {half.x * 2, 1, half.y * 2}, kMortar)) +
           Coat(6, Flagstones(half - 0.04f, 0.66f)) + Coat(7, Blot({}, Vec2(0.86f), Hex(0x8a8f9c), 16)) +
           Coat(8, sun);
}

Shape CenterRoad() {
    // The road is centred on the origin and stops 1.4 short of the centre of either base.
    const Vec2 half{0.8f, Field::kBlueBase.z - 1.4f};
    return Coat(3, Slab(-half - 0.05f, half + 0.05f, kMortar)) + Coat(4, Flagstones(half, 0.53f));
}

}  // namespace wl::Scenery
