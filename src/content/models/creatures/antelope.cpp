// A slender blue antelope who flings starlight from her long horns.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kCoat = Hex(0xa4b2e6);
constexpr Color kHoof = Hex(0x44467a);
constexpr Color kStarlight = Hex(0xfff08a);

// Five rays 72 degrees apart, the first pointing up. They are turned about the origin before the
// move, so the star keeps its shape wherever it is put.
Shape Star(const Vec3& middle, float radius) {
    const Shape ray = Spike({}, kUp * radius, radius * 0.4f, kStarlight, 3);
    Shape star;
    for (const float angle : {0.f, 72.f, 144.f, 216.f, 288.f}) star += ray.Turned({0, 0, angle});
    return star.Glowing().Moved(middle);
}

void BuildHead(const Part& body) {
    const Shape skull = Loft({{{0, 1.12f, 0.2f}, 0.08f},
                              {{0, 1.13f, 0.32f}, 0.165f},
                              {{0, 1.08f, 0.48f}, 0.11f, kIvory},
                              {{0, 1.04f, 0.61f}, 0.065f}},
                             kCoat);
    // Drawn on one side and mirrored by Paired below. The radius of 0 closes the tip.
    const Shape horn = SmoothLoft({{{0.07f, 1.22f, 0.33f}, 0.055f},
                                   {{0.17f, 1.46f, 0.26f}, 0.048f},
                                   {{0.25f, 1.62f, 0.08f}, 0.035f},
                                   {{0.22f, 1.68f, -0.18f}, 0.f}},
                                  kStarlight, 4)
                           .Graded(kGold, kIvory)
                           .Glowing(0.85f);
    const Shape nose = Ball({0, 1.065f, 0.615f}, {0.045f, 0.03f, 0.03f}, kHoof, 4);
    const Part head = body.Child("Head", {0, 1.04f, 0.28f}, skull + horn.Paired() + nose);
    AddEyes(head, skull,
            {.near = {0.105f, 1.16f, 0.42f}, .direction = {0.9f, 0.25f, 0.8f}, .radius = 0.062f});
    head.Pair("Ear", {0.12f, 1.19f, 0.27f},
              PointedEar({0.11f, 1.18f, 0.27f}, {0.37f, 1.28f, 0.22f}, 0.14f, kCoat, kTongue));
    // One point is the star's middle, its pivot and the fire point, so the star turns on the spot.
    const Vec3 star(0, 1.5f, 0.3f);
    head.Child("Star", star, Star(star, 0.12f)).Point("FXDummy_fire", star);
}

// The shift bends the knee while the hoof stays below the hip, at ground height. Forelegs bend
// forward by 0.02; hind legs bend back, from z = -0.28 to -0.35.
Shape Leg(const Vec3& hip, float kneeShift) {
    return Loft({{hip, 0.085f},
                 {{hip.x, 0.32f, hip.z + kneeShift}, 0.045f, kIvory},
                 {{hip.x, 0.09f, hip.z}, 0.038f, kHoof},
                 {{hip.x, 0, hip.z + 0.01f}, 0.058f}},
                kCoat, 5);
}

void Build(Rig& rig, const TeamColors& team) {
    const Shape trunk = Loft({{{0, 0.68f, -0.42f}, 0.1f},
                              {{0, 0.67f, -0.28f}, 0.19f},
                              {{0, 0.66f, 0.16f}, 0.21f},
                              {{0, 0.7f, 0.32f}, 0.11f}},
                             kCoat);
    const Shape neck =
        Rod({0, 0.7f, 0.18f}, {0, 1.1f, 0.3f}, 0.14f, 0.085f, kCoat).Painted(kIvory, [](Vec3 at) {
            // The neck's axis ends at z = 0.3, so this picks out the throat side and leaves the
            // nape in the coat's colour.
            return at.z > 0.31f;
        });
    // The pivot lies by the hind hips, so turning Body rears her up over her hind legs. The
    // collar's middle lies on the neck's axis: at a height of 0.88 the rod has gone 45% of its
    // way, which puts z at 0.234.
    const Part body = rig.Base().Child(
        "Body", {0, 0.62f, -0.26f},
        trunk.Mottled() + neck + Saddlecloth(trunk, {0, 0.66f, 0.12f}, {0, 0.67f, -0.28f}, team.main) +
            Collar({0, 0.88f, 0.235f}, 0.14f, 0.06f, 22, team.main));
    BuildHead(body);
    body.Child("Tail", {0, 0.74f, -0.4f}, Feather({0, 0.72f, -0.38f}, {0, 0.94f, -0.58f}, 0.15f, kIvory));
    // The forelegs, named "Arm", hang on Body and rise with it, while the hind legs below hang on
    // the base and stay planted.
    body.Pair("Arm", {0.11f, 0.58f, 0.17f}, Leg({0.11f, 0.6f, 0.17f}, 0.02f));
    body.Point("FXDummy_breast", {0, 0.72f, 0.1f});
    rig.Base().Pair("Leg", {0.12f, 0.6f, -0.28f}, Leg({0.12f, 0.62f, -0.28f}, -0.07f));
}

/// Throws back her head and flicks the star forward.
Motion Toss(std::string event) {
    using Motions::Strike;
    // Strike takes the wind-up and then the blow. The star's growth goes from 1, double its size,
    // to -0.9, a tenth of it, so the star seems to leave her when it is thrown.
    return Motion()
        .Turn("Head", Strike({-24, 0, 0}, {42, 0, 0}))
        .Turn("Body", Strike({-7, 0, 0}, {5, 0, 0}))
        .Grow("Star", Strike(Vec3(1), Vec3(-0.9f)))
        .Event(Motions::kImpact, std::move(event));
}

CreatureClips Clips() {
    // Toss already turns Body a little; this adds a much stronger rearing and swings the forelegs
    // with it.
    const Motion volley = Toss("event1")
                              .Turn("Body", Motions::Strike({-38, 0, 0}, {}))
                              .Turn("Arm*", Motions::Strike({-55, 0, 0}, {-10, 0, 0}));
    // The same toss fills 0.7 seconds in the attack and 0.9 in the skill. Its event is dated as a
    // share, so it keeps its place in the movement.
    return {.idle = Motions::Idle().Swing("Star", {0, 50, 0}).Sway("Star", {0, 0.03f, 0}, 0, 2).Loop(2.6f),
            .move = Motions::Trot().Sway("Base", {0, 0.02f, 0}, 0.25f, 2).Loop(0.65f),
            .attack = Toss("fire").Once(0.7f),
            .skill = volley.Once(0.9f),
            .die = Motions::Collapse(0.22f).Once(0.8f)};
}

Motion PortraitPose() { return Motion().Hold("Head", {6, 4, 0}); }

}  // namespace

// No hover is given, as the hooves already reach down to height 0.
const CreatureDef kAntelope{.name = "antelope",
                            .build = Build,
                            .clips = Clips,
                            .scale = 0.95f,
                            .footprint = 0.45f,
                            .portrait = {.pitch = 8, .focus = {0, 1.19f, 0.3f}, .span = 0.88f},
                            .backdrop = Hex(0x36307e),
                            .portraitPose = PortraitPose};

}  // namespace wl
