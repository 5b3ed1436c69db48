// A plump bee in a soldier's helmet, who swings her stinger forward to shoot.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr float kHover = 1.15f;
constexpr Color kHoney = Hex(0xffcf2e);
constexpr Color kStripe = Hex(0x3a2c2c);

void BuildHead(const Part& body, const TeamColors& team) {
    const Shape skull = Ball({0, 0.1f, 0.27f}, {0.22f, 0.2f, 0.2f}, kHoney);
    // The brim's 0.27 overhangs the skull's 0.22. The helmet is tilted back about its own middle
    // before it is moved into place.
    const Shape helmet =
        Lathe({{0, 0}, {0.27f, -0.01f}, {0.215f, 0.04f}, {0.15f, 0.14f}, {0, 0.18f}}, team.main);
    const Vec3 knob(0.18f, 0.54f, 0.34f);
    const Shape feeler =
        Rod({0.08f, 0.32f, 0.24f}, knob, 0.016f, 0.016f, kStripe, 3) + Ball(knob, Vec3(0.05f), kStripe, 4);

    const Part head = body.Child(
        "Head", {0, 0.05f, 0.14f},
        skull + Smile(skull, 0.025f, 0.12f) + helmet.Mottled().Turned({-20, 0, 0}).Moved({0, 0.2f, 0.24f}));
    head.Pair("Ear", {0.08f, 0.32f, 0.24f}, feeler);
    AddEyes(head, skull, {.near = {0.095f, 0.125f, 0.43f}, .direction = {0.45f, 0.05f, 1}, .radius = 0.075f});
}

Shape Abdomen() {
    // The height is a fifth of z, so the abdomen droops towards the back: the last ring, at z =
    // -0.42, lies 0.084 down, close to where the stinger begins.
    const auto ring = [](float z, float radius, const Color& color) {
        return Section{{0, z * 0.2f, z}, radius, color};
    };
    return Loft({ring(0.1f, 0.14f, kStripe), ring(0, 0.24f, kHoney), ring(-0.11f, 0.28f, kStripe),
                 ring(-0.21f, 0.275f, kHoney), ring(-0.32f, 0.23f, kStripe), ring(-0.42f, 0.12f, kStripe)},
                kHoney) +
           Spike({0, -0.08f, -0.4f}, {0, -0.14f, -0.68f}, 0.06f, kIvory);
}

void Build(Rig& rig, const TeamColors& team) {
    // Two legs, one behind the other, are mirrored below to make four.
    const Shape legs = InsectLeg({0.08f, -0.14f, 0.14f}, {0.17f, -0.36f, 0.2f}, 0.03f, kStripe)
                           .Repeated(2, {0, -0.02f, -0.12f});
    const Part body =
        rig.Base().Child("Body", {}, Collar({0, 0.04f, 0.11f}, 0.22f, 0.08f, 80, team.main) + legs.Paired());
    BuildHead(body, team);
    // The fire point hangs on Tail, just short of the stinger's tip, so it swings forward with the
    // stinger in Jab.
    body.Child("Tail", {0, 0, 0.05f}, Abdomen()).Point("FXDummy_fire", {0, -0.14f, -0.66f});
    const Vec3 root(0.08f, 0.22f, 0);
    // Both blades of a side form one part with a common root, so they beat together.
    body.Pair("Wing", root,
              InsectWing(root, {0.6f, 0.42f, -0.1f}, 0.3f, team.light) +
                  InsectWing(root, {0.42f, 0.3f, -0.34f}, 0.2f, team.light));
    body.Point("FXDummy_breast", {});
}

Motion Jab() {
    using Motions::Strike;
    // Tail hangs on Body, so their turns add up to 62 + 65 = 127 degrees, which carries the
    // stinger from pointing back, through straight down, towards the front. Head turns 50 against
    // Body's -62, so it tips back by just 12 and she keeps looking ahead.
    return Motion()
        .Turn("Body", Strike({16, 0, 0}, {-62, 0, 0}))
        .Turn("Head", Strike({-12, 0, 0}, {50, 0, 0}))
        .Turn("Tail", Strike({20, 0, 0}, {-65, 0, 0}))
        .Event(Motions::kImpact, "fire");
}

CreatureClips Clips() { return FlierClips(Motion().Swing("Wing*", {0, 0, 26}), 0.15f, Jab(), kHover); }

Motion PortraitPose() { return Motion().Hold("Head", {-4, 14, 6}).Hold("Wing*", {35, 0, 15}); }

}  // namespace

const CreatureDef kBee{.name = "bee",
                       .build = Build,
                       .clips = Clips,
                       .scale = 0.85f,
                       .hover = kHover,
                       .footprint = 0.28f,
                       .portrait = {.yaw = 36, .pitch = 8, .focus = {0, 0.1f, 0.08f}, .span = 1},
                       .backdrop = Hex(0x48b890),
                       .portraitPose = PortraitPose};

}  // namespace wl
