// A pale soldier termite with huge jaws and a bandit's mask.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kSkin = Hex(0xf8ead0);
constexpr Color kAmber = Hex(0xf0b866);
constexpr Color kJaw = Hex(0x6a3820);

Shape Mandible() {
    // Bends out to x 0.24 and back in to 0.05, where the radius of 0 makes a point. With its
    // mirror image the tips are 0.1 apart at rest.
    const Shape blade = SmoothLoft({{{0.12f, 0.34f, 0.44f}, {0.08f, 0.06f}},
                                    {{0.24f, 0.33f, 0.68f}, {0.07f, 0.05f}},
                                    {{0.05f, 0.33f, 0.95f}, 0.f}},
                                   kJaw, 4, 3);
    // Two teeth, the second 0.12 further along and slightly inwards to follow the curve.
    return blade.Mottled() + Spike({0.21f, 0.33f, 0.62f}, {0.08f, 0.33f, 0.66f}, 0.04f, kIvory, 3)
                                 .Repeated(2, {-0.01f, 0, 0.12f});
}

void BuildHead(const Part& body, const TeamColors& team) {
    // Three zones by height: team colour above 0.57, the dark mask from 0.44 to 0.57, and kAmber
    // below. The eyes sit at 0.505, halfway up the mask, so moving one means moving the other.
    const Shape skull = Ball({0, 0.44f, 0.3f}, {0.27f, 0.26f, 0.27f}, kAmber, 10)
                            .Painted(team.main, Above(0.57f))
                            .Painted(kInk, [](Vec3 at) { return at.y > 0.44f && at.y < 0.57f; })
                            .Mottled();
    const Part head = body.Child("Head", {0, 0.36f, 0.1f}, skull);
    AddEyes(head, skull,
            {.near = {0.11f, 0.505f, 0.52f},
             .direction = {0.4f, 0.2f, 1},
             .radius = 0.066f,
             .brow = kInk,
             .frown = 22});
    // The mandibles are a pair of their own under Head, so that Snip and the idle clip can open
    // them by name.
    head.Pair("Mandible", {0.12f, 0.34f, 0.46f}, Mandible());
    head.Pair(
        "Ear", {0.1f, 0.64f, 0.38f},
        Loft({{{0.1f, 0.62f, 0.38f}, 0.022f}, {{0.2f, 0.88f, 0.4f}, 0.026f}, {{0.34f, 0.9f, 0.6f}, 0.f}},
             kJaw, 3));
    // Two mirrored feathers share one part and start at the pivot on the back of the skull, so
    // they flutter together from the knot.
    head.Child("Cape", {0, 0.58f, 0.08f},
               Feather({0, 0.58f, 0.08f}, {0.2f, 0.7f, -0.2f}, 0.13f, team.main).Paired());
    head.Point("FXDummy_fire", {0, 0.34f, 0.8f});
}

void Build(Rig& rig, const TeamColors& team) {
    const Part body =
        rig.Base().Child("Body", {0, 0.28f, 0}, Ball({0, 0.28f, 0}, {0.15f, 0.14f, 0.18f}, kSkin, 6));
    BuildHead(body, team);
    // Gives each section its own colour at a fixed height of 0.3, so that only place, size and
    // colour vary along the tail.
    const auto ring = [](float z, float radius, const Color& color) {
        return Section{{0, 0.3f, z}, radius, color};
    };
    // The coloured sections make the stripes. The final paint turns everything below 0.24 back to
    // kSkin, so the stripes stop short of the belly.
    body.Child("Tail", {0, 0.3f, -0.1f},
               Loft({ring(-0.1f, 0.1f, kSkin), ring(-0.22f, 0.2f, team.main), ring(-0.33f, 0.23f, kSkin),
                     ring(-0.42f, 0.22f, team.main), ring(-0.53f, 0.17f, kSkin), ring(-0.7f, 0.03f, kSkin)},
                    kSkin)
                   .Painted(kSkin, Below(0.24f)));
    // All three pairs of legs hang from Body here, so a turn of Body takes the feet along.
    body.Pair("Arm", {0.1f, 0.24f, 0.1f}, InsectLeg({0.1f, 0.24f, 0.1f}, {0.38f, 0, 0.26f}, 0.04f, kAmber));
    body.Pair("MidLeg", {0.1f, 0.24f, 0}, InsectLeg({0.1f, 0.24f, 0}, {0.44f, 0, -0.02f}, 0.04f, kAmber));
    body.Pair("Leg", {0.1f, 0.24f, -0.08f},
              InsectLeg({0.1f, 0.24f, -0.08f}, {0.42f, 0, -0.32f}, 0.04f, kAmber));
    body.Point("FXDummy_breast", {0, 0.35f, 0.05f});
}

// The jaws open by 42 degrees and then close 14 past rest. The caller names the event, so that
// attack and skill share the motion but announce themselves differently.
Motion Snip(std::string event) {
    return Motions::Bite(std::move(event)).Turn("Mandible*", Motions::Strike({0, 42, 0}, {0, -14, 0}));
}

CreatureClips Clips() {
    // The factor of 1.3 applies to the snip alone, because the leap is added outside the brackets.
    // Base peaks at 0.4 and is down again at 0.52 of the clip; at a length of 0.7 that is after
    // about 0.36.
    const Motion ambush =
        (Snip("event1") * 1.3f).Move("Base", {{0.1f, {}}, {0.34f, {0, 0.4f, 0}}, {0.52f, {}}});
    return {.idle = Motions::Idle().Swing("Mandible*", {0, 7, 0}, 0, 4).Loop(2.6f),
            .move = Motions::Scuttle().Loop(0.4f),
            .attack = Snip("atk").Once(0.65f),
            .skill = ambush.Once(0.7f),
            .die = Motions::Capsize(0.58f).Turn("Head", {{0, {}}, {0.5f, {20, 0, 0}}}).Once(0.8f),
            .skillIsAttack = true};
}

// The mandibles are held 14 degrees open, a third of the way Snip opens them.
Motion PortraitPose() { return Motion().Hold("Head", {4, 8, 6}).Hold("Mandible*", {0, 14, 0}); }

}  // namespace

const CreatureDef kTermite{.name = "termite",
                           .build = Build,
                           .clips = Clips,
                           .footprint = 0.42f,
                           .portrait = {.yaw = 20, .pitch = 20, .focus = {0, 0.46f, 0.44f}, .span = 0.88f},
                           .backdrop = Hex(0x4a4a78),
                           .portraitPose = PortraitPose};

}  // namespace wl
