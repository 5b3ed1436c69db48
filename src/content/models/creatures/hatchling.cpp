// A baby monitor that still wears half of its eggshell.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kHide = Hex(0x7c96a4);
constexpr Color kBand = Hex(0xf6e070);

/// Painted like an Easter egg, and broken in a zigzag.
Shape Eggshell(const TeamColors& team) {
    // The team colour stops short of both ends of the cap, which leaves an ivory rim below 0.07
    // and an ivory top above 0.235.
    const Shape cap = Lathe({{0.25f, 0}, {0.235f, 0.07f}, {0.17f, 0.18f}, {0.09f, 0.24f}, {0, 0.26f}}, kIvory)
                          .Painted(team.main, [](Vec3 at) { return at.y > 0.07f && at.y < 0.235f; });
    // One tooth of the broken edge, a triangle because its two lower corners coincide. The upper
    // corners lie on the cap's rim: (0.096, 0.231) has a length of 0.25 and is 22.5 degrees off
    // the middle, so a tooth spans 45 degrees and eight close the ring. Another count or radius
    // needs new corners.
    const Shape shard = Sheet(
        {{{0.096f, 0, 0.231f}, {-0.096f, 0, 0.231f}}, {{0, -0.08f, 0.24f}, {0, -0.08f, 0.24f}}}, kIvory);
    // Around has to come before the tilt and the move, while the cap's axis still runs through the
    // origin.
    return (cap + shard.TwoSided().Around(8)).Glowing(0.25f).Turned({-26, 0, 8}).Moved({0, 0.555f, 0.18f});
}

// The shell is part of Head, so it tips along with each nod and bite.
void BuildHead(const Part& body, const TeamColors& team) {
    const Shape skull = Ball({0, 0.46f, 0.24f}, {0.23f, 0.2f, 0.22f}, kHide).Mottled();
    const Shape snout = Ball({0, 0.41f, 0.41f}, {0.14f, 0.08f, 0.14f}, kHide, 6);
    const Part head = body.Child("Head", {0, 0.3f, 0.14f}, skull + snout + Eggshell(team));
    AddEyes(head, skull, {.near = {0.115f, 0.51f, 0.4f}, .direction = {0.55f, 0.2f, 1}, .radius = 0.078f});
    head.Child("Jaw", {0, 0.36f, 0.26f},
               Ball({0, 0.345f, 0.37f}, {0.12f, 0.05f, 0.14f}, kBand, 5).Painted(kTongue, Above(0.365f)));
    head.Point("FXDummy_fire", {0, 0.37f, 0.55f});
}

void Build(Rig& rig, const TeamColors& team) {
    // The band colour marks the underside: the trunk spans heights 0.07 to 0.37, and only what
    // lies below 0.17 is painted.
    const Shape trunk = Ball({0, 0.22f, -0.04f}, {0.17f, 0.15f, 0.26f}, kHide).Painted(kBand, Below(0.17f));
    const Part body = rig.Base().Child(
        "Body", {0, 0.2f, 0}, trunk.Mottled() + Collar({0, 0.29f, 0.12f}, 0.17f, 0.06f, 30, team.main));
    BuildHead(body, team);
    body.Child("Tail", {0, 0.2f, -0.24f},
               Loft({{{0, 0.21f, -0.22f}, 0.1f},
                     {{0, 0.17f, -0.38f}, 0.075f, kBand},
                     {{0, 0.17f, -0.46f}, 0.06f, kHide},
                     {{0, 0.3f, -0.7f}, 0.f}},
                    kHide, 5));
    // Arms and legs hang from Body and not from Base, so a turn of the body also carries the feet,
    // which are placed at y = 0.
    body.Pair("Arm", {0.1f, 0.18f, 0.1f}, SprawledLeg({0.09f, 0.18f, 0.1f}, {0.24f, 0, 0.15f}, 0.05f, kHide));
    body.Pair("Leg", {0.1f, 0.18f, -0.16f},
              SprawledLeg({0.09f, 0.18f, -0.16f}, {0.25f, 0, -0.18f}, 0.055f, kHide));
    body.Point("FXDummy_breast", {0, 0.3f, 0.05f});
}

// The parentheses matter: a member call binds tighter than the plus, so without them Loop would
// apply to the slither alone.
CreatureClips Clips() {
    return {.move = (Motions::Scuttle() + Motions::Slither()).Loop(0.42f),
            .attack = Motions::Bite().Once(0.7f),
            .die = Motions::Collapse(0.22f).Once(0.7f)};
}

Motion PortraitPose() { return Motion().Hold("Head", {-4, 10, -8}).Hold("Jaw", {20, 0, 0}); }

}  // namespace

const CreatureDef kHatchling{.name = "hatchling",
                             .build = Build,
                             .clips = Clips,
                             .scale = 0.95f,
                             .footprint = 0.28f,
                             .portrait = {.pitch = 8, .focus = {0, 0.42f, 0.18f}, .span = 0.85f},
                             .backdrop = Hex(0xe88aa0),
                             .portraitPose = PortraitPose};

}  // namespace wl
