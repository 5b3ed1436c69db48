/*
 * Surrounds the field with forest and two rivers. PlantForest walks the land in plots, has a
 * Forester fill each one in full or in a sparser version by its distance to the field, and turns
 * the result into a mesh with its own middle and reach. AddSurroundings places those meshes, then
 * adds the rivers as one shape and glints on the water beside the field. RiverCourses feeds both
 * the drawn rivers and the planting rules, which keeps trees out of the water.
 */
#include <algorithm>

#include "content/effects/kit/elements.h"
#include "content/models/kit/rig.h"
#include "content/scenes/battlefield/scenery.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/shared.h"

namespace wl::Scenery {
namespace {

/// The land is cut into square plots, so that the camera can skip those it does not see.
constexpr float kPlotSize = 6;

/// What the camera sees from the start of its flight on screens from 4:3 to 21:9.
constexpr Vec2 kLandMin{-30, -60};
// The land is 96 by 120, or 16 by 20 whole plots, and the field's edges at x = ±6 and z = ±12 fall
// on plot borders. PlantForest depends on that: it judges a plot by its middle alone, so a plot
// across an edge would be planted or skipped as a whole.
constexpr Vec2 kLandMax{66, 60};
/// Further from the field than this, land is only seen in that flight.
constexpr float kNearby = 10;

/// The cards cover most of what lies at a lesser x than this.
constexpr float kHiddenByHand = -9;

constexpr float kRiverHalfWidth = 0.95f;

// The mesh's points are relative to `middle`, and `reach` is the distance from there to the
// farthest of them.
struct Plot {
    Vec3 middle;
    MeshPtr mesh;
    float reach = 0;
};

// Zero anywhere on the field, and otherwise the straight distance to its rectangle: (9, 16) is 3
// and 4 past the edges, so 5 away.
float DistanceToField(Vec2 place) {
    return glm::length(glm::max(glm::abs(place) - Vec2(Field::kHalfWidth, Field::kHalfLength), Vec2(0)));
}

Color FloorColor(Vec2 place) { return Lerp(Hex(0x6fb648), kForestFloor, DistanceToField(place) / 4); }

/// One runs along the near edge of the field; the other bends in to touch the far edge.
std::vector<Trail> RiverCourses() {
    // Both courses run on past the land, to z = ±74 and x = 70, so that neither ends in view.
    // DistanceToBank reads exactly these two by index; a third would be drawn but trees would not
    // avoid it.
    return {Winding({{-20, -74},
                     {-6, -50},
                     {-15, -32},
                     {-6, -19},
                     {-7.6f, -13},
                     {-8.5f, -6},
                     {-7.7f, 0},
                     {-8.5f, 6},
                     {-7.6f, 13},
                     {-4, 18},
                     {-13, 34},
                     {-3, 52},
                     {-12, 74}},
                    0.7f),
            Winding({{70, -24},
                     {50, -30},
                     {32, -12},
                     {20, -16},
                     {12, -7.5f},
                     {8, -4.6f},
                     {7.7f, 0},
                     {8, 4.2f},
                     {12, 7},
                     {22, 8},
                     {30, 24},
                     {50, 22},
                     {70, 34}},
                    0.7f)};
}

/// The water is drawn toward the camera, so that the far bank shows and the river looks sunken.
Shape River(const Trail& fullCourse) {
    Trail course;
    for (std::size_t i = 0; i < fullCourse.size(); ++i) {
        // Far from the field every fourth point is enough; near it all are kept, so that the bends
        // stay smooth where they are seen closely.
        if (i % 4 == 0 || DistanceToField(fullCourse[i]) < kNearby) course.push_back(fullCourse[i]);
    }
    const Shape water = Coat(4, Ribbon(course, kRiverHalfWidth, Hex(0xd8f8ff), 0.08f)) +
                        Coat(5, Ribbon(course, kRiverHalfWidth - 0.1f, kShallows, 0.1f)) +
                        Coat(6, Ribbon(course, kRiverHalfWidth - 0.42f, kDeepWater, 0.16f).Mottled(0.02f));
    // The bank is 0.2 wider than the water on each side. Where the river runs along z, the shift
    // leaves about 0.37 of earth on the far side and 0.03 on the near one.
    return Coat(3, Ribbon(course, kRiverHalfWidth + 0.2f, kEarth, 0.08f).Mottled(0.07f)) +
           water.Moved(kRight * -0.17f);
}

/// Decides what stands where, the same way every time.
class Forester {
public:
    Shape Woods(Vec2 corner, float size) const {
        Shape land = Floor(corner, size, 2);
        for (const Vec2& spot : Spots(corner, size, 2)) land += Tree(spot);
        for (const Vec2& spot : Spots(corner, size, 4)) land += Undergrowth(spot);
        return land;
    }

    // Takes plots twice as wide as Woods does but has the same four tree spots in each, so the
    // trees are larger to fill the gaps. It leaves out shadows and undergrowth, and needs no check
    // against the field because its plots are far away.
    Shape DistantWoods(Vec2 corner, float size) const {
        Shape land = Floor(corner, size, 1);
        for (const Vec2& spot : Spots(corner, size, 2)) {
            if (DistanceToBank(spot) > 1.2f) land += Plant(m_plainTrees, spot, 1.5f);
        }
        return land;
    }

private:
    static Shape Floor(Vec2 corner, float size, int cells) {
        const Shape floor = Terrain(
            corner, corner + size, glm::ivec2(cells), [](Vec2) { return 0.f; }, kWhite);
        // The tint depends on the place alone and not on the plot, so neighbouring plots agree
        // along their shared border.
        return floor.Blended([](Vec3 point) { return FloorColor({point.x, point.z}); }).Mottled(0.015f);
    }

    /// A grid of places in a plot, each pushed off its spot.
    static std::vector<Vec2> Spots(Vec2 corner, float size, int perSide) {
        const float step = size / static_cast<float>(perSide);
        std::vector<Vec2> spots;
        for (int i = 0; i < perSide * perSide; ++i) {
            const Vec2 spot = corner + (Vec2(i % perSide, i / perSide) + 0.5f) * step;
            // The push is at most 0.36 of a step each way, less than the half step to the cell's
            // border, so a spot stays in its own cell and plot. The seed is the unpushed spot,
            // which makes the result repeatable.
            spots.push_back(spot + 0.36f * step * Vec2(Scatter(OnGround(spot)), Scatter(OnGround(spot), 1)));
        }
        return spots;
    }

    /// From 0 to 1.
    static float Chance(Vec2 spot, int seed) { return 0.5f + 0.5f * Scatter(OnGround(spot), seed); }

    // Kind, size and turn use seeds 2, 3 and 4, apart from the 5 and 6 with which the callers
    // decide whether to plant at all. Sharing a seed would tie, say, a plant's kind to its being
    // there.
    static Shape Plant(const std::vector<Shape>& kinds, Vec2 spot, float size) {
        const auto pick = static_cast<std::size_t>(Chance(spot, 2) * static_cast<float>(kinds.size()));
        // A Chance of exactly 1 would pick one past the end, so it is held to the last kind. The
        // list must not be empty.
        return kinds[std::min(pick, kinds.size() - 1)]
            .Scaled(size * (0.8f + 0.4f * Chance(spot, 3)))
            .Turned({0, 360 * Chance(spot, 4), 0})
            .Moved(OnGround(spot));
    }

    static Shape Shade(Vec2 spot, float radius, float height) {
        // The shadow is the floor's own colour darkened, taken at the plant's foot. Coat 1 is
        // below the river's 3 to 6, so water covers a shadow that reaches over it.
        return Coat(1, CastShadow(spot, radius, height, FloorColor(spot) * Color(0.68f, 0.76f, 0.88f, 1)));
    }

    /// Negative in the water.
    float DistanceToBank(Vec2 spot) const {
        return std::min(DistanceToTrail(m_rivers[0], spot), DistanceToTrail(m_rivers[1], spot)) -
               kRiverHalfWidth;
    }

    Shape Tree(Vec2 spot) const {
        const float toField = DistanceToField(spot);
        if (toField < 1.3f || DistanceToBank(spot) < 0.7f || Chance(spot, 5) < 0.12f) return {};
        const bool behindHand = spot.x < kHiddenByHand;
        // This repeats the draw from the test above, so the thresholds don't add up: 0.2 passes
        // there and fails here, and anything under 0.35 leaves the spot empty behind the cards.
        if (behindHand && Chance(spot, 5) < 0.35f) return {};
        const Shape tree =
            behindHand || toField > 4.2f ? Plant(m_plainTrees, spot, 0.8f) : Plant(m_trees, spot, 0.9f);
        return tree + Shade(spot, 0.8f, 2.2f);
    }

    Shape Undergrowth(Vec2 spot) const {
        const float toField = DistanceToField(spot);
        if (spot.x < kHiddenByHand || toField < 0.75f || toField > 3) return {};
        const float toBank = DistanceToBank(spot);
        const float luck = Chance(spot, 6);
        // The bank tests come first, so plants for dry land can't end up in the water. Each band
        // returns at once, even when its luck fails.
        if (toBank < -0.4f) return luck < 0.14f ? Plant(m_afloat, spot, 1) : Shape();
        if (toBank < 0.35f) return luck < 0.36f ? Plant(m_waterside, spot, 0.75f) : Shape();
        if (toField < 1.4f && luck < 0.6f) return Plant(m_hedge, spot, 1) + Shade(spot, 0.42f, 0.7f);
        // Within 1.4 of the field, luck under 0.6 has already gone to the hedge, so herbs grow
        // from 1.4 outward.
        return luck < 0.3f ? Plant(m_herbs, spot, 1.25f) : Shape();
    }

    static constexpr Color kFir = Hex(0x2f9459);
    static constexpr Color kOak = Hex(0x5cb83e);
    static constexpr Color kLime = Hex(0x8ccb3c);
    static constexpr Color kAutumn = Hex(0xe8b03a);

    std::vector<Trail> m_rivers = RiverCourses();
    // Each entry is as likely as the next, so listing a tree twice doubles its share.
    std::vector<Shape> m_trees{Pine(kFir),         Broadleaf(kOak),     Pine(Hex(0x3aa552)),
                               Broadleaf(kLime),   Pine(kFir),          Broadleaf(kOak),
                               Broadleaf(kAutumn), Pine(Hex(0x288860)), Broadleaf(Hex(0x48ac48))};
    std::vector<Shape> m_plainTrees{
        DistantBroadleaf(kOak),         DistantPine(kFir),       DistantBroadleaf(Hex(0xb4c83c)),
        DistantPine(Hex(0x3aa552)),     DistantPine(kFir),       DistantBroadleaf(kOak),
        DistantPine(Hex(0x3aa552)),     DistantBroadleaf(kLime), DistantPine(kFir),
        DistantBroadleaf(Hex(0x48ac48))};
    std::vector<Shape> m_hedge{
        Bush(kOak),  Rocks(), BerryBush(kOak, Hex(0xffe8f0)),         Bush(Hex(0x3aa552)),
        Bush(kLime), Stump(), BerryBush(Hex(0x3aa552), Hex(0xff7ab0))};
    std::vector<Shape> m_herbs{Tuft(kLime), Mushrooms(), Flowers(kWhite), Tuft(kOak), Flowers(Hex(0xd0a8ff))};
    std::vector<Shape> m_waterside{Rocks(), Tuft(kLime).Scaled({2, 3, 2}), Rocks()};
    std::vector<Shape> m_afloat{LilyPad()};
};

Plot ToPlot(const Shape& land, Vec2 corner, float size) {
    // Raised by 1 from the ground toward the middle of the trees' height, which keeps the reach
    // smaller than a middle at ground level would. Moving the land by the opposite amount cancels
    // out once the plot is placed there.
    Plot plot{.middle = OnGround(corner + size / 2) + kUp};
    plot.mesh = std::make_shared<Mesh>(land.Moved(-plot.middle).ToMesh());
    for (const Mesh::Point& point : plot.mesh->points)
        plot.reach = std::max(plot.reach, glm::length(point.position));
    return plot;
}

std::vector<Plot> PlantForest() {
    const Forester forester;
    std::vector<Plot> plots;
    for (float x = kLandMin.x; x < kLandMax.x; x += kPlotSize) {
        for (float z = kLandMin.y; z < kLandMax.y; z += kPlotSize) {
            const Vec2 corner{x, z};
            const float half = kPlotSize / 2;
            const float toField = DistanceToField(corner + half);
            // A distance of 0 means the plot lies on the field, where Meadow supplies the ground,
            // so nothing is added.
            if (toField > kNearby) {
                plots.push_back(ToPlot(forester.DistantWoods(corner, kPlotSize), corner, kPlotSize));
            } else if (toField > 0) {
                // The view's edge runs through these, so they are quartered.
                for (const Vec2& step : {Vec2(0), Vec2(half, 0), Vec2(0, half), Vec2(half)}) {
                    plots.push_back(ToPlot(forester.Woods(corner + step, half), corner + step, half));
                }
            }
        }
    }
    return plots;
}

/// Glints that drift down the stretches of river beside the field.
void AddRipples(Object& parent) {
    // These places follow the near stretches in RiverCourses by hand, so moving a river there
    // means moving them too. The stream grows with the length, which keeps the glints about
    // equally dense on both.
    for (const auto& [x, halfLength] : {std::pair{7.65f, 3.f}, {-8.25f, 11.f}}) {
        const Fx::Spray glints =
            Fx::Spray(Stamp::Disc, 0.07f, {1.2f, 2}).Haze(Fx::Faint(kWhite, 0.8f)).Tall(7).Flat();
        Fx::Emit(
            parent,
            {glints.Stream(halfLength).InBox({0.4f, 0, halfLength}).At(kRight * x).Toward(-kForward, 0.35f)});
    }
}

}  // namespace

void AddSurroundings(Object& parent) {
    for (const Plot& plot : Shared<std::vector<Plot>>("Scenery/Forest", PlantForest)) {
        parent.AddChild("Plot", plot.middle).Add<MeshRenderer>(plot.mesh).SetReach(plot.reach);
    }
    AddShape(parent.AddChild("Rivers"), "Scenery/Rivers", [] {
        Shape rivers;
        for (const Trail& course : RiverCourses()) rivers += River(course);
        return rivers;
    });
    AddRipples(parent);
}

}  // namespace wl::Scenery
