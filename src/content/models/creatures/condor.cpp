// A huge condor, white with frost, with a crown of icicles.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr float kHover = 1.25f;
constexpr Color kPlumage = Hex(0xdcecf6);
constexpr Color kIce = Hex(0x9ff0f2);
constexpr Color kSkin = Hex(0x8f9cc4);

void BuildHead(const Part& body) {
    const Shape neck = Rod({0, 0.06f, 0.26f}, {0, 0.24f, 0.48f}, 0.1f, 0.085f, kSkin, 5);
    const Shape skull = Ball({0, 0.3f, 0.53f}, {0.16f, 0.15f, 0.17f}, kSkin);
    // The last section has no radius and drops from 0.28 to 0.14, which makes the hooked tip.
    const Shape beak =
        Loft({{{0, 0.28f, 0.63f}, 0.085f}, {{0, 0.28f, 0.8f}, {0.055f, 0.07f}}, {{0, 0.14f, 0.87f}, 0.f}},
             kGold, 5);
    // The middle icicle stands on the centre line and is not paired; with the mirrored outer one
    // the crown has three.
    const Shape icicles = Spike({0, 0.4f, 0.56f}, {0, 0.68f, 0.5f}, 0.06f, kIce) +
                          Spike({0.06f, 0.39f, 0.5f}, {0.16f, 0.6f, 0.4f}, 0.05f, kIce).Paired();
    const Part head = body.Child("Head", {0, 0.08f, 0.3f}, neck + skull + beak + icicles.Glowing(0.6f));
    AddEyes(head, skull,
            {.near = {0.095f, 0.34f, 0.63f},
             .direction = {0.8f, 0.2f, 0.9f},
             .radius = 0.055f,
             .brow = kWhite,
             .frown = 24});
    // Hinged at the root of the lower bill, which ends at z = 0.8, so the hook at 0.87 reaches
    // over it.
    head.Child("Jaw", {0, 0.22f, 0.6f},
               Spike({0, 0.215f, 0.6f}, {0, 0.19f, 0.8f}, 0.055f, Shaded(kGold, 0.8f)));
    head.Point("FXDummy_fire", {0, 0.2f, 0.85f});
}

void BuildWings(const Part& body, const TeamColors& team) {
    // The fingers spread from the wrist, WingTip turns about it, and the ice is measured from it.
    const Vec3 wrist(0.6f, 0.12f, 0.1f);
    const Shape coverts =
        Blade({{0.1f, 0.11f, 0.2f}, {0.66f, 0.15f, 0.26f}, {0.7f, 0.15f, -0.08f}, {0.12f, 0.11f, -0.14f}},
              0.12f, team.main);
    const Shape trailing =
        Feather({0.22f, 0.08f, 0.1f}, {0.26f, 0.06f, -0.42f}, 0.2f, kPlumage).Repeated(3, {0.17f, 0.01f, 0});
    // The points given lie 0.58 to 0.68 from the wrist, so the ice beyond 0.47 covers roughly the
    // last 0.1 to 0.2 of a feather.
    const Shape fingers =
        FeatheredWing(
            wrist,
            {{1.2f, 0.16f, 0.36f}, {1.28f, 0.14f, 0.1f}, {1.19f, 0.12f, -0.16f}, {0.96f, 0.1f, -0.36f}},
            0.22f, team.main, kPlumage)
            .Painted(kIce, [&](Vec3 at) { return Distance(at, wrist) > 0.47f; });
    // WingTip hangs on Wing, so it follows the beat of the arm and adds its own bend.
    body.Pair("Wing", {0.14f, 0.1f, 0.05f}, coverts.Mottled() + trailing.Glowing(0.35f))
        .Child("WingTip", wrist, fingers.Glowing(0.35f));
}

void Build(Rig& rig, const TeamColors& team) {
    const Shape trunk = Ball({}, {0.23f, 0.21f, 0.38f}, kPlumage).Mottled().Glowing(0.3f);
    const Shape ruff = Collar({0, 0.1f, 0.3f}, 0.2f, 0.11f, 55, kWhite).Roughened(0.02f).Glowing(0.3f);
    const Shape talon = Claws({0.11f, -0.18f, -0.04f}, {0.11f, -0.36f, 0.04f}, 0.028f).Painted(kGold);
    const Part body = rig.Base().Child("Body", {}, trunk + ruff + talon.Paired());
    BuildHead(body);
    BuildWings(body, team);
    const Vec3 rump(0, 0.04f, -0.24f);
    // One feather on the centre line and one mirrored beside it make a tail of three.
    body.Child("Tail", rump,
               Feather(rump, {0, 0.08f, -0.82f}, 0.22f, kIce) +
                   Feather(rump, {0.22f, 0.04f, -0.74f}, 0.2f, kPlumage).Paired());
    body.Point("FXDummy_breast", {});
}

CreatureClips Clips() {
    // The common flap is cut to 65%, and the tips swing a fifth of a beat out of step with it, so
    // the wing bends instead of moving as a board.
    const Motion beat = (Motions::Flap() * 0.65f).Swing("WingTip*", {0, 0, 20}, -0.2f);
    return FlierClips(beat, 0.8f, Motions::Spit().Turn("Wing*", Motions::Strike({0, 20, 20}, {0, -30, 0})),
                      kHover);
}

Motion PortraitPose() {
    // Body rears back 55 degrees and Head, which hangs on it, turns 62 the other way, so the face
    // ends up tilted 7 degrees down.
    return Motion().Hold("Body", {-55, 0, 0}).Hold("Head", {62, -22, 0}).Hold("Wing*", {-20, -32, -8});
}

}  // namespace

// The focus has to suit the portrait pose rather than the resting one: the rearing lifts the
// head's pivot from 0.08 to about 0.29.
const CreatureDef kCondor{.name = "condor",
                          .build = Build,
                          .clips = Clips,
                          .scale = 0.92f,
                          .hover = kHover,
                          .portrait = {.yaw = 12, .pitch = 6, .focus = {0, 0.38f, 0.1f}, .span = 1.1f},
                          .backdrop = Hex(0x1f6a86),
                          .portraitPose = PortraitPose};

}  // namespace wl
