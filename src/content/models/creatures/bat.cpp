// A round bat with lightning bolts for ears.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

// Goes to both FlierClips and the definition, which have to agree. The model itself is built
// around the origin.
constexpr float kHover = 1.25f;
constexpr Color kFur = Hex(0x6a52a0);
constexpr Color kDarkFur = Hex(0x3a2c5e);
constexpr Color kBolt = Hex(0xffe838);

/// One unit tall, standing on the origin.
Shape Bolt() {
    // The two blades overlap between 0.4 and 0.58 and differ in thickness, so their faces do not
    // coincide there.
    const Shape foot =
        Blade({{-0.2f, 0, 0}, {-0.08f, 0.58f, 0}, {0.34f, 0.58f, 0}, {0.14f, 0, 0}}, 0.26f, kBolt);
    const Shape point = Blade({{-0.32f, 0.4f, 0}, {0.08f, 1.15f, 0}, {0.1f, 0.4f, 0}}, 0.22f, kBolt);
    return (foot + point).Glowing(0.7f);
}

// The ball is head and trunk in one, so Head turns about the origin, and Body's own shape is no
// more than the claws.
void BuildHead(const Part& body) {
    const Shape ball = Ball({}, {0.36f, 0.34f, 0.33f}, kFur, 12).Mottled();
    const Shape tummy = Ball({0, -0.13f, 0.13f}, {0.24f, 0.19f, 0.19f}, Hex(0xd6c4f0), 6);
    const Shape nose = Spike({0, 0.05f, 0.33f}, {0, -0.02f, 0.37f}, 0.055f, kTongue, 3);
    const Shape fang =
        Spike({0.065f, -0.05f, 0.355f}, {0.06f, -0.15f, 0.36f}, 0.03f, kWhite, 3).Glowing(0.6f);
    const Part head = body.Child("Head", {}, ball + tummy + nose + fang.Paired());
    AddEyes(head, ball, {.near = {0.14f, 0.11f, 0.28f}, .radius = 0.095f, .brow = kDarkFur, .frown = 18});
    // Scaled and turned while its foot is still on the origin, then moved to the skull. The pivot
    // lies by the foot, so when the attack grows the ear, it shoots up from the head.
    head.Pair("Ear", {0.18f, 0.26f, 0},
              Bolt().Scaled(0.5f).Turned({-12, 0, -20}).Moved({0.17f, 0.24f, 0.02f}));
    // The hinge lies behind the ball, so turning the jaw swings its front.
    head.Child("Jaw", {0, -0.04f, 0.2f}, Ball({0, -0.08f, 0.3f}, {0.125f, 0.055f, 0.055f}, kInk, 6));
    head.Point("FXDummy_fire", {0, -0.06f, 0.4f});
}

void Build(Rig& rig, const TeamColors& team) {
    const Part body =
        rig.Base().Child("Body", {}, Claws({0.13f, -0.28f, -0.04f}, {0.14f, -0.46f, -0.06f}, 0.03f).Paired());
    BuildHead(body);
    const Vec3 shoulder(0.28f, 0.04f, 0);
    const Vec3 wrist(0.6f, 0.22f, 0.2f);
    // The edge runs from the wing's tip along the back to the shoulder, which is also the pivot,
    // so the web stays attached while the wing flaps.
    const Shape wing = WebbedWing(wrist,
                                  {{1.12f, 0.16f, 0.1f},
                                   {0.94f, 0.02f, -0.28f},
                                   {0.6f, -0.04f, -0.38f},
                                   {0.22f, -0.04f, -0.2f},
                                   shoulder},
                                  team.main, kDarkFur);
    body.Pair("Wing", shoulder,
              wing.Glowing(0.25f) + Rod(shoulder, wrist, 0.06f, 0.045f, kFur, 4) +
                  Spike(wrist, wrist + Vec3(0.02f, 0.1f, 0.12f), 0.04f, kBolt, 3));
    // Turning by -85 degrees lays the bolt backwards. Its tip is at 1.15, so at a scale of 0.36
    // the tail is about 0.41 long.
    body.Child("Tail", {0, -0.08f, -0.28f},
               Bolt().Scaled(0.36f).Turned({-85, 0, 0}).Moved({0, -0.08f, -0.28f}));
    body.Point("FXDummy_breast", {});
}

CreatureClips Clips() {
    // The ears grow to 1.5 times their size in the wind-up and to 1.1 times at the blow.
    return FlierClips(Motions::Flap(), 0.4f,
                      Motions::Spit().Grow("Ear*", Motions::Strike(Vec3(0.5f), Vec3(0.1f))), kHover);
}

Motion PortraitPose() { return Motion().Hold("Body", {0, 0, 8}).Hold("Wing*", {-40, 10, 28}); }

}  // namespace

const CreatureDef kBat{.name = "bat",
                       .build = Build,
                       .clips = Clips,
                       .hover = kHover,
                       .footprint = 0.45f,
                       .portrait = {.yaw = 14, .pitch = 6, .focus = {0, 0.1f, 0.1f}, .span = 1.15f},
                       .backdrop = Hex(0x2a8a9a),
                       .portraitPose = PortraitPose};

}  // namespace wl
