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

Shape Toadstool(const Vec3& foot, const Vec3& tilt, float size, const TeamColors& team) {
    const Shape cap = Lathe({{0, 0.75f}, {1, 0.7f}, {0.7f, 1.2f}, {0, 1.4f}}, team.main, 7);
    const Shape spots = Spot(cap, {0, 0.4f, 0}, {0, 1, 0.75f}, 0.2f, kIvory).Around(3);
    const Shape stalk = Lathe({{0.4f, -0.3f}, {0.3f, 0.8f}}, kIvory, 4);
    return (cap + spots + stalk).Scaled(size).Turned(tilt).Moved(foot);
}

Shape Torso(const TeamColors& team) {
    const Shape trunk = Loft({{{0, 0.18f, -0.14f}, 0.32f},
                              {{0, 0.48f, -0.14f}, {0.52f, 0.48f}},
                              {{0, 0.9f, -0.04f}, {0.48f, 0.44f}},
                              {{0, 1.2f, 0.14f}, 0.26f}},
                             kFur);
    const Shape moss = Dome({}, {0.52f, 0.36f, 0.54f}, kMoss)
                           .Roughened(0.045f)
                           .Mottled(0.14f)
                           .Turned({-42, 0, 0})
                           .Moved({0, 0.96f, -0.16f});
    return trunk.Mottled() + moss + Toadstool({0.12f, 1.24f, -0.24f}, {-12, 0, -12}, 0.33f, team) +
           Toadstool({-0.26f, 1, -0.42f}, {-35, 0, 28}, 0.25f, team);
}

void BuildHead(const Part& body) {
    const Shape skull =
        Ball({0, 1.16f, 0.38f}, {0.31f, 0.26f, 0.28f}, kFur, 10).Mottled(0.03f).Painted(kFace, [](Vec3 at) {
            return at.z > 0.5f && at.y < 1.32f;
        });
    const Shape patch =
        Blade({{0.05f, 1.23f, 1}, {0.15f, 1.27f, 1}, {0.28f, 1.1f, 1}, {0.09f, 1.12f, 1}}, 0.01f, kDarkFur)
            .DrapedOn(skull, -kForward, 0.014f);
    const Shape nose = Ball({0, 1.12f, 0.66f}, {0.065f, 0.045f, 0.04f}, kInk, 5);
    const Part head = body.Child("Head", {0, 1.08f, 0.2f}, skull + patch.Paired() + nose);
    AddEyes(head, skull, {.near = {0.125f, 1.19f, 0.64f}, .radius = 0.058f, .brow = kFur, .frown = -16});
    head.Child("Jaw", {0, 1.04f, 0.48f},
               Ball({0, 1.01f, 0.56f}, {0.13f, 0.05f, 0.1f}, Shaded(kFace, 0.88f), 5));
    head.Point("FXDummy_fire", {0, 1.05f, 0.7f});
}

Shape Arm(const TeamColors& team) {
    const Shape limb = Loft({{{0.36f, 1, 0.1f}, 0.16f},
                             {{0.58f, 0.74f, 0.16f}, 0.15f},
                             {{0.6f, 0.62f, 0.25f}, 0.17f, team.main},
                             {{0.59f, 0.46f, 0.36f}, 0.16f}},
                            kFur, 5);
    return limb.Mottled() + Claws({0.59f, 0.5f, 0.37f}, {0.54f, 0.1f, 0.62f}, 0.06f);
}

void Build(Rig& rig, const TeamColors& team) {
    const Part body = rig.Base().Child("Body", {0, 0.35f, -0.1f}, Torso(team));
    BuildHead(body);
    body.Pair("Arm", {0.42f, 0.96f, 0.1f}, Arm(team));
    body.Child("Tail", {0, 0.35f, -0.45f},
               Horn({0, 0.4f, -0.4f}, {0, 0.2f, -0.72f}, {0, 0.1f, -1}, 0.22f, kFur).Mottled());
    body.Point("FXDummy_breast", {0, 0.8f, 0.15f});
    rig.Base().Pair("Leg", {0.3f, 0.36f, -0.06f}, PawedLeg({0.3f, 0.4f, -0.04f}, 0.18f, kFur, kDarkFur));
}

CreatureClips Clips() {
    return {.idle = Motions::Idle()
                        .Turn("Head", {{0.1f, {}}, {0.6f, {20, 0, 0}}, {0.7f, {-4, 0, 0}}, {1, {}}})
                        .Loop(4),
            .move = (Motions::Walk() * 0.8f).Swing("Base", {0, 0, 3}, 0.25f).Loop(0.85f),
            .attack = Motions::Swipe().Once(0.85f),
            .die = Motions::Collapse(0.5f).Once(1)};
}

Motion PortraitPose() { return Motion().Hold("Head", {0, 6, 10}).Hold("ArmR", {-75, -15, 0}); }

}  // namespace

const CreatureDef kSloth{.name = "sloth",
                         .build = Build,
                         .clips = Clips,
                         .footprint = 0.62f,
                         .portrait = {.yaw = 26, .focus = {0, 1.05f, 0.25f}, .span = 1.35f},
                         .backdrop = Hex(0x2f9a8a),
                         .portraitPose = PortraitPose};

}  // namespace wl
