// A sea crocodile in a captain's coat and hat, who brings his anchor down on the ground.

#include <cmath>

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kHide = Hex(0x2f8c62);
constexpr Color kDarkHide = Hex(0x1f6248);
constexpr Color kBelly = Hex(0xf0e2a0);

// Brim and crown are shaped around the origin, and the sum is tilted and lifted onto the head
// last. The pinning relies on this, as it measures angle and height from the origin.
Shape Hat(const TeamColors& team) {
    // Of a six-sided brim, every other corner is pinned up against the crown.
    const auto pinned = [](Vec3 at) {
        // The sine changes sign every 60 degrees, so corners 60 degrees apart alternate: at 30
        // degrees it is sin 90 = 1 and the corner stays, at 90 degrees it is sin 270 = -1 and the
        // corner is pinned. At a multiple of 60 it would be zero and rounding would decide, so the
        // brim's 30 degree turn must come before the warp.
        const bool isSide = std::sin(3 * std::atan2(at.z, at.x)) < 0;

        // The inner ring lies at height 0 and stays put. A rim point at radius 0.39 and height
        // 0.11 goes to about 0.24 and 0.165, just outside the crown's radius of 0.22.
        return isSide && at.y > 0 ? at * Vec3(0.62f, 1.5f, 0.62f) : at;
    };
    const Shape brim =
        Lathe({{0.2f, 0}, {0.39f, 0.11f}}, team.main, 6) + Lathe({{0.39f, 0.11f}, {0.42f, 0.15f}}, kGold, 6);
    const Shape crown = Dome({}, {0.22f, 0.26f, 0.22f}, team.main, 6);
    return (brim.Turned({0, 30, 0}).Warped(pinned).TwoSided() + crown)
        .Turned({-12, 0, 7})
        .Moved({0, 1.38f, 0.02f});
}

void BuildHead(const Part& body, const TeamColors& team) {
    const Shape skull = Loft({{{0, 1.16f, -0.08f}, 0.15f},
                              {{0, 1.18f, 0.12f}, {0.29f, 0.22f}},
                              {{0, 1.13f, 0.42f}, {0.2f, 0.1f}},
                              {{0, 1.14f, 0.76f}, {0.2f, 0.1f}},
                              {{0, 1.13f, 0.85f}, {0.12f, 0.06f}}},
                             kHide, 6);
    // AddEyes below gets this shape and repeats its centre as the near point, so move both
    // together.
    const Shape bulge = Ball({0.13f, 1.32f, 0.25f}, Vec3(0.11f), kHide, 5);
    const Shape teeth =
        Spike({0.15f, 1.09f, 0.44f}, {0.16f, 0.97f, 0.44f}, 0.035f, kWhite, 3).Repeated(3, {0, 0, 0.14f});
    const Shape nostril = Spot(skull, {0.07f, 1.2f, 0.75f}, {0, 1, 0.4f}, 0.035f, kInk);
    const Part head =
        body.Child("Head", {0, 1.02f, 0.05f},
                   skull.Mottled() + (bulge + teeth.Glowing(0.5f) + nostril).Paired() + Hat(team));
    AddEyes(head, bulge,
            {.near = {0.13f, 1.32f, 0.25f}, .white = Hex(0xffeb8a), .brow = kDarkHide, .frown = 20});
    // The tongue colour goes on the upper side of the chin, which shows once the jaw turns open.
    const Shape chin = Loft({{{0, 1, 0.08f}, {0.25f, 0.11f}}, {{0, 1, 0.78f}, {0.15f, 0.05f}}}, kBelly, 6)
                           .Painted(kTongue, Above(1.05f));
    head.Child("Jaw", {0, 1.04f, 0.14f}, chin);
    head.Point("FXDummy_fire", {0, 1.05f, 0.85f});
}

/// Held by the end of its shank, with the flukes ahead.
Shape Anchor() {
    // One fluke is modelled and Paired adds the other. The shank runs from z = -0.2 to 0.7, so the
    // grip is at the origin, a little in from the end.
    const Shape fluke =
        Loft({{{0, 0, 0.64f}, 0.07f}, {{0.22f, 0, 0.56f}, 0.075f}, {{0.3f, 0, 0.3f}, 0.f}}, kSteel, 4);
    return Rod({0, 0, -0.2f}, {0, 0, 0.7f}, 0.05f, 0.06f, kSteel, 4) + fluke.Paired();
}

Shape Torso(const TeamColors& team) {
    // There is no height test, so the belly strip, painted after the gold, also crosses the gold
    // hem. It ends below the neck, because the top radius of 0.16 cannot reach z = 0.2.
    const auto isFront = [](Vec3 at) { return at.z > 0.2f && std::abs(at.x) < 0.18f; };
    return Lathe({{0, 0.2f}, {0.47f, 0.24f}, {0.47f, 0.32f}, {0.45f, 0.6f}, {0.36f, 0.9f}, {0.16f, 1.08f}},
                 team.main, 10)
        .Painted(kGold, Below(0.32f))
        .Painted(kBelly, isFront)
        .Mottled(0.04f);
}

// Body and legs both hang from Base, so a turn of Body leaves the feet where they are, while a
// turn of Base takes the whole model along.
void Build(Rig& rig, const TeamColors& team) {
    const Shape epaulette = Dome({0.38f, 0.9f, 0}, {0.17f, 0.1f, 0.15f}, kGold, 5);
    const Part body = rig.Base().Child("Body", {0, 0.32f, 0}, Torso(team) + epaulette.Paired());
    BuildHead(body, team);
    const Shape arm = Loft(
        {{{0.36f, 0.88f, 0}, 0.12f}, {{0.53f, 0.64f, 0.06f}, 0.13f, kHide}, {{0.55f, 0.48f, 0.18f}, 0.11f}},
        team.dark, 5);
    // Only the right arm gets the anchor. The joint and the final move use the same point, which
    // puts the grip on the joint, so the anchor turns about the hand.
    body.Pair("Arm", {0.4f, 0.86f, 0}, arm)
        .Right()
        .Child("Anchor", {0.55f, 0.52f, 0.16f}, Anchor().Turned({-8, 14, 0}).Moved({0.55f, 0.52f, 0.16f}));
    const Shape tail =
        Loft({{{0, 0.36f, -0.3f}, 0.25f}, {{0, 0.18f, -0.72f}, 0.17f}, {{0, 0.1f, -1.2f}, 0.f}}, kHide, 6);
    // Each spike sits 0.13 lower and 0.19 further back than the one before, at heights 0.42, 0.29
    // and 0.16, to follow the falling tail.
    const Shape ridge =
        Spike({0, 0.42f, -0.56f}, {0, 0.6f, -0.66f}, 0.1f, kDarkHide, 3).Repeated(3, {0, -0.13f, -0.19f});
    body.Child("Tail", {0, 0.32f, -0.35f}, tail.Mottled() + ridge);
    body.Point("FXDummy_breast", {0, 0.7f, 0.15f});
    rig.Base().Pair("Leg", {0.24f, 0.3f, 0.02f}, PawedLeg({0.24f, 0.32f, 0.04f}, 0.15f, kHide, kDarkHide));
}

// Parts are found by the names given in Build, so a renamed part must be renamed here and in the
// portrait pose too. The anchor's own swing is added to the slam, and the event is tied to the
// moment of impact.
CreatureClips Clips() {
    const Motion smash = Motions::Slam()
                             .Turn("Anchor", Motions::Strike({20, 0, 0}, {62, 0, 0}))
                             .Event(Motions::kImpact, "event1");
    return {.move = Motions::Walk().Swing("Base", {0, 0, 3}, 0.25f).Loop(0.75f),
            .attack = smash.Once(0.85f),
            .die = Motions::Collapse(0.46f).Once(0.9f)};
}

Motion PortraitPose() {
    return Motion().Hold("Jaw", {20, 0, 0}).Hold("ArmR", {-24, -12, 0}).Hold("Anchor", {-42, 0, 0});
}

}  // namespace

// A const at namespace scope is private to its file unless it was declared extern before.
// Including creatures.h does that, and without it the roster's reference would not link.
const CreatureDef kCrocodile{.name = "crocodile",
                             .build = Build,
                             .clips = Clips,
                             .footprint = 0.6f,
                             .portrait = {.yaw = 30, .focus = {0.04f, 1.08f, 0.28f}, .span = 1.3f},
                             .backdrop = Hex(0xe8b040),
                             .portraitPose = PortraitPose};

}  // namespace wl
