// A squirrel of the patrol, with an acorn cap for a helmet and a twig for a club.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kFur = Hex(0xc4935e);
constexpr Color kTailTip = Hex(0xf4dcb0);

void BuildHead(const Part& body, const TeamColors& team) {
    const Shape skull = Ball({0, 0.66f, 0.06f}, {0.22f, 0.19f, 0.2f}, kFur).Mottled();
    const Shape cheek = Ball({0.07f, 0.595f, 0.2f}, {0.1f, 0.07f, 0.085f}, kIvory, 5);
    const Shape nose = Ball({0, 0.645f, 0.275f}, {0.035f, 0.028f, 0.028f}, kInk, 4);
    const Shape teeth = Box({0, 0.53f, 0.26f}, {0.06f, 0.07f, 0.02f}, kWhite).Glowing(0.5f);
    // The rim has radius 0.25 against 0.22 for the skull, so the cap fits round it. It is modelled
    // at the origin to let the tilt of -16 turn it about its own rim before it is moved onto the
    // head.
    const Shape cap =
        Lathe({{0, 0}, {0.25f, 0}, {0.25f, 0.06f}, {0.16f, 0.15f}, {0, 0.18f}}, team.main).Mottled(0.12f) +
        Rod({0, 0.16f, 0}, {0.03f, 0.28f, -0.02f}, 0.03f, 0.04f, kLeather, 4);
    const Part head =
        body.Child("Head", {0, 0.5f, 0.04f},
                   skull + cheek.Paired() + nose + teeth + cap.Turned({-16, 0, 0}).Moved({0, 0.765f, 0.03f}));
    AddEyes(head, skull, {.near = {0.1f, 0.705f, 0.22f}, .direction = {0.5f, 0.1f, 1}, .radius = 0.06f});
    head.Pair("Ear", {0.2f, 0.78f, 0.02f},
              PointedEar({0.19f, 0.76f, 0.02f}, {0.32f, 1, 0}, 0.12f, kFur, kTailTip));
    head.Point("FXDummy_fire", {0, 0.6f, 0.3f});
}

Shape Club() {
    const Vec3 end(0.3f, 0.62f, 0.46f);
    // The rod runs through the hand: at y 0.33 it passes x 0.26, z 0.15, close to the end of the
    // arm in Build. Change one and the other has to follow.
    return Rod({0.25f, 0.26f, 0.08f}, end, 0.025f, 0.075f, kLeather, 5) +
           Feather({0.29f, 0.52f, 0.36f}, {0.45f, 0.66f, 0.32f}, 0.1f, Hex(0x9be04a));
}

void Build(Rig& rig, const TeamColors& team) {
    // The order of the paints makes the belt. Leather first covers all below 0.28, then fur takes
    // back all below 0.22, which leaves a band between them. The profile has rings at both
    // heights, so the borders run along its edges.
    const Shape tunic =
        Lathe({{0, 0.1f}, {0.2f, 0.14f}, {0.2f, 0.22f}, {0.19f, 0.28f}, {0.12f, 0.54f}}, team.main)
            .Painted(kLeather, Below(0.28f))
            .Painted(kFur, Below(0.22f));
    const Part body = rig.Base().Child("Body", {0, 0.18f, 0}, tunic.Mottled());
    BuildHead(body, team);
    // The club is added to the right arm alone and becomes part of it, so it swings with ArmR and
    // needs no motion of its own.
    body.Pair("Arm", {0.14f, 0.45f, 0.02f},
              Limb({0.15f, 0.44f, 0.02f}, {0.255f, 0.33f, 0.14f}, 0.05f, 0.05f, kFur, 4))
        .Right()
        .Add(Club());
    // The radius swells to 0.19 at the pale section and falls to 0 at the end, which closes the
    // tail in a point.
    const Shape tail = SmoothLoft({{{0, 0.18f, -0.14f}, 0.06f},
                                   {{0, 0.34f, -0.38f}, 0.15f},
                                   {{0, 0.68f, -0.4f}, 0.19f, kTailTip},
                                   {{0, 0.82f, -0.58f}, 0.13f},
                                   {{0, 0.66f, -0.74f}, 0.f}},
                                  kFur);
    body.Child("Tail", {0, 0.18f, -0.14f}, tail.Mottled());
    body.Point("FXDummy_breast", {0, 0.4f, 0.05f});
    rig.Base().Pair("Leg", {0.11f, 0.18f, 0}, PawedLeg({0.11f, 0.18f, 0.02f}, 0.07f, kFur, kTailTip));
}

CreatureClips Clips() {
    // The extra strike goes to ArmR, the arm with the club. Its first pose is empty, so it adds
    // nothing to the wind-up and 50 degrees to the blow.
    return {.move = Motions::Walk().Loop(0.5f),
            .attack = Motions::Swipe().Turn("ArmR", Motions::Strike({}, {50, 0, 0})).Once(0.7f),
            .die = Motions::Collapse(0.22f).Once(0.7f)};
}

Motion PortraitPose() {
    // The yaw on Tail swings it out to one side, where the body does not hide it.
    return Motion().Hold("Head", {-4, 8, 0}).Hold("ArmR", {-28, 34, 0}).Hold("Tail", {0, 25, 0});
}

}  // namespace

// The sizes in the functions above are those before the scale of 0.95.
const CreatureDef kSquirrel{
    .name = "squirrel",
    .build = Build,
    .clips = Clips,
    .scale = 0.95f,
    .footprint = 0.3f,
    .portrait = {.yaw = 22, .pitch = 6, .focus = {0.03f, 0.62f, 0.04f}, .span = 0.85f},
    .backdrop = Hex(0x7ab848),
    .portraitPose = PortraitPose};

}  // namespace wl
