// A giant ground sloth, so slow that moss and toadstools grow on his back.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kFur = Hex(0xa07c58);
constexpr Color kDarkFur = Hex(0x5c4130);
constexpr Color kFace = Hex(0xf3e0b8);
constexpr Color kMoss = Hex(0x5a9a35);

// Built upright at the origin in units of its own size, then scaled, tilted and moved. That order
// matters: a tilt after the move would swing the whole toadstool round the origin.
Shape Toadstool(const Vec3& foot, const Vec3& tilt, float size, const TeamColors& team) {
    const Shape cap = Lathe({{0, 0.75f}, {1, 0.7f}, {0.7f, 1.2f}, {0, 1.4f}}, team.main, 7);
    // One spot is set on the cap and repeated round the upright axis, which works only while the
    // cap still stands at the origin.
    const Shape spots = Spot(cap, {0, 0.4f, 0}, {0, 1, 0.75f}, 0.2f, kIvory).Around(3);
    // The stalk starts 0.3 below the foot, to stay rooted when tilted, and ends at 0.8, just
    // inside the cap, whose underside begins at 0.75.
    const Shape stalk = Lathe({{0.4f, -0.3f}, {0.3f, 0.8f}}, kIvory, 4);
    return (cap + spots + stalk).Scaled(size).Turned(tilt).Moved(foot);
}

Shape Torso(const TeamColors& team) {
    const Shape trunk = Loft({{{0, 0.18f, -0.14f}, 0.32f},
                              {{0, 0.48f, -0.14f}, {0.52f, 0.48f}},
                              {{0, 0.9f, -0.04f}, {0.48f, 0.44f}},
                              {{0, 1.2f, 0.14f}, 0.26f}},
                             kFur);
    // Shaped at the origin and then tipped back by 42 degrees, so that the dome lies over the
    // shoulders and back and leaves the chest free.
    const Shape moss = Dome({}, {0.52f, 0.36f, 0.54f}, kMoss)
                           .Roughened(0.045f)
                           .Mottled(0.14f)
                           .Turned({-42, 0, 0})
                           .Moved({0, 0.96f, -0.16f});
    // The roll in each tilt follows the side of the back it stands on: -12 at x 0.12 and 28 at x
    // -0.26 both lean outwards.
    return trunk.Mottled() + moss + Toadstool({0.12f, 1.24f, -0.24f}, {-12, 0, -12}, 0.33f, team) +
           Toadstool({-0.26f, 1, -0.42f}, {-35, 0, 28}, 0.25f, team);
}

void BuildHead(const Part& body) {
    const Shape skull = Ball({0, 1.16f, 0.38f}, {0.31f, 0.26f, 0.28f}, kFur).Mottled(0.03f);
    const Shape face = Ball({0, 1.15f, 0.55f}, {0.27f, 0.2f, 0.14f}, kFace).Glowing(0.45f);
    // Modelled for one side only and mirrored when the head is put together.
    const Shape patch = Spot(face, {0.14f, 1.17f, 0.65f}, {0.4f, 0, 1}, 0.09f, kDarkFur) +
                        Spike({0.17f, 1.16f, 0.63f}, {0.29f, 1.07f, 0.56f}, 0.05f, kDarkFur, 3);
    const Shape nose = Ball({0, 1.14f, 0.69f}, {0.06f, 0.04f, 0.04f}, kInk, 5);
    const Part head = body.Child("Head", {0, 1.08f, 0.2f},
                                 skull + face + patch.Paired() + nose + Smile(face, 1.06f, 0.15f));
    // The eyes are set against the one-sided patch, not the face, so that they sit on the dark
    // fur. The negative frown slants the brows the opposite way from a scowl.
    AddEyes(head, patch, {.near = {0.135f, 1.18f, 0.66f}, .radius = 0.052f, .brow = kFur, .frown = -16});
    head.Point("FXDummy_fire", {0, 1.05f, 0.7f});
}

Shape Arm(const TeamColors& team) {
    // The colour on the third section makes a team band round the forearm; the sections without
    // one take kFur.
    const Shape limb = Loft({{{0.36f, 1, 0.1f}, 0.16f},
                             {{0.58f, 0.74f, 0.16f}, 0.15f},
                             {{0.6f, 0.62f, 0.25f}, 0.17f, team.main},
                             {{0.59f, 0.46f, 0.36f}, 0.16f}},
                            kFur, 5);
    // The claws begin inside the forearm and end at y 0.1, just clear of the ground.
    return limb.Mottled() + Claws({0.59f, 0.5f, 0.37f}, {0.54f, 0.1f, 0.62f}, 0.06f);
}

void Build(Rig& rig, const TeamColors& team) {
    const Part body = rig.Base().Child("Body", {0, 0.35f, -0.1f}, Torso(team));
    BuildHead(body);
    body.Pair("Arm", {0.42f, 0.96f, 0.1f}, Arm(team));
    body.Child("Tail", {0, 0.35f, -0.45f},
               Horn({0, 0.4f, -0.4f}, {0, 0.2f, -0.72f}, {0, 0.1f, -1}, 0.22f, kFur).Mottled());
    body.Point("FXDummy_breast", {0, 0.8f, 0.15f});
    // Legs hang from Base, so the feet stay put when Body sways or turns.
    rig.Base().Pair("Leg", {0.3f, 0.36f, -0.06f}, PawedLeg({0.3f, 0.4f, -0.04f}, 0.18f, kFur, kDarkFur));
}

CreatureClips Clips() {
    // He nods off: the head sinks for half of the loop, from 0.1 to 0.6, and jerks back up within
    // a tenth. The first and last keys are the rest pose, so the loop closes without a jump.
    return {.idle = Motions::Idle()
                        .Turn("Head", {{0.1f, {}}, {0.6f, {20, 0, 0}}, {0.7f, {-4, 0, 0}}, {1, {}}})
                        .Loop(4),
            .move = (Motions::Walk() * 0.8f).Swing("Base", {0, 0, 3}, 0.25f).Loop(0.85f),
            .attack = Motions::Swipe().Once(0.85f),
            .die = Motions::Collapse(0.5f).Once(1)};
}

// Negative pitch brings the hanging arms forward, which lifts the claws into the picture.
Motion PortraitPose() { return Motion().Hold("Head", {-4, 8, 10}).Hold("Arm*", {-22, -32, -14}); }

}  // namespace

const CreatureDef kSloth{.name = "sloth",
                         .build = Build,
                         .clips = Clips,
                         .footprint = 0.62f,
                         .portrait = {.yaw = 22, .pitch = 12, .focus = {0, 1.02f, 0.25f}, .span = 1.3f},
                         .backdrop = Hex(0x2f9a8a),
                         .portraitPose = PortraitPose};

}  // namespace wl
