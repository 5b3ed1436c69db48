// A spotted turtle whose shell is a bomb with a burning fuse.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kIron = Hex(0x383c4e);
constexpr Color kSkin = Hex(0xc8cc58);
constexpr Color kSpot = Hex(0xffe45a);
// Ball, spots, shell joint and breast point follow this. Rim, cap and fuse have their own
// coordinates and must be moved along with it by hand.
constexpr Vec3 kBombMiddle{0, 0.5f, -0.06f};

Shape Bomb(const TeamColors& team) {
    // The order of the paints matters: the team's colour covers everything above 0.7, then iron
    // takes back what is above 0.84. That leaves a coloured band between the two heights.
    const Shape ball = Ball(kBombMiddle, Vec3(0.39f), kIron, 10)
                           .Painted(team.main, Above(0.7f))
                           .Painted(kIron, Above(0.84f))
                           .Mottled();
    // One spot is copied around the vertical axis through the origin, so the bomb's middle is
    // brought there first and put back afterwards. Otherwise the ring would be off centre by the
    // 0.06 that the bomb sits back. Ten copies stand 36 degrees apart.
    const Shape spots = Spot(ball, kBombMiddle, {0, 0.27f, 1}, 0.06f, kSpot)
                            .Moved(-kBombMiddle)
                            .Around(10)
                            .Moved(kBombMiddle);
    const Shape rim = Collar({0, 0.28f, -0.06f}, 0.41f, 0.08f, 0, team.main);
    const Shape cap = Rod({0, 0.84f, -0.06f}, {0, 0.97f, -0.06f}, 0.11f, 0.11f, kSteel);
    return ball + spots.Glowing(0.4f) + rim + cap;
}

// Takes the shell and not the body, so that cord and spark follow when the shell rocks or swells.
// The cord starts at 0.95, inside the cap that ends at 0.97.
void BuildFuse(const Part& shell) {
    const Vec3 end(0, 1.15f, -0.28f);
    const Shape cord =
        Loft({{{0, 0.95f, -0.06f}, 0.035f}, {{0, 1.11f, -0.12f}, 0.035f}, {end, 0.035f}}, kIvory, 4);
    Shape spark = Flame(end - kUp * 0.08f, end + kUp * 0.22f, 0.09f);
    // The rays of the star are spread around the origin before the move to the cord's end; the
    // other way round they would circle the whole turtle.
    spark += Spike({}, {0.19f, 0.07f, 0}, 0.04f, kSpot, 3).Around(5).Moved(end).Glowing();
    shell.Add(cord).Child("Spark", end, spark);
}

void BuildHead(const Part& body, const TeamColors& team) {
    const Shape skull = Ball({0, 0.44f, 0.52f}, {0.19f, 0.17f, 0.2f}, kSkin).Mottled();
    const Shape neck = Rod({0, 0.28f, 0.2f}, {0, 0.4f, 0.48f}, 0.11f, 0.1f, kSkin, 5);
    const Shape helmet =
        Dome({}, {0.19f, 0.13f, 0.19f}, team.main, 7).Turned({-24, 0, 0}).Moved({0, 0.54f, 0.47f});
    const Part head = body.Child("Head", {0, 0.3f, 0.28f}, skull + neck + helmet);
    // The eyes are seated on the bare skull, so the helmet can't catch their rays.
    AddEyes(head, skull,
            {.near = {0.095f, 0.49f, 0.66f},
             .direction = {0.55f, 0.2f, 1},
             .radius = 0.068f,
             .brow = kIron,
             .frown = -18});
    head.Child("Jaw", {0, 0.36f, 0.48f}, Ball({0, 0.335f, 0.59f}, {0.13f, 0.055f, 0.13f}, kIvory, 5));
    head.Point("FXDummy_fire", {0, 0.38f, 0.72f});
}

void Build(Rig& rig, const TeamColors& team) {
    // The body's own mesh is just the tail. The bomb is a separate child, which lets it swell and
    // rock without stretching head or legs.
    const Part body =
        rig.Base().Child("Body", {0, 0.25f, 0}, Spike({0, 0.22f, -0.38f}, {0, 0.14f, -0.64f}, 0.07f, kSkin));
    BuildFuse(body.Child("Shell", kBombMiddle, Bomb(team)));
    BuildHead(body, team);
    body.Pair("Arm", {0.25f, 0.22f, 0.18f}, PawedLeg({0.26f, 0.25f, 0.18f}, 0.09f, kSkin, kSkin));
    body.Point("FXDummy_breast", kBombMiddle);
    rig.Base().Pair("Leg", {0.25f, 0.22f, -0.27f}, PawedLeg({0.26f, 0.25f, -0.27f}, 0.09f, kSkin, kSkin));
}

CreatureClips Clips() {
    // One cycle of the spark. Each clip repeats it to suit its length, so the fuse burns at a
    // similar pace throughout: 10 in 2.6 seconds and 2 in 0.5 are both about 4 a second, and dying
    // speeds it up to 5.
    const Motion fizz = Motion().Swell("Spark", Vec3(0.3f)).Swing("Spark", {0, 40, 0}, 0.25f);
    // Once head and legs are on their way in, the shell pulses twice, with peaks at 0.5 and 1. The
    // second falls on the last moment, so the motion ends with the bomb swollen.
    const Motion withdraw = Motions::Withdraw(0.16f).Grow(
        "Shell", {{0.3f, {}}, {0.5f, Vec3(0.14f)}, {0.7f, {}}, {1, Vec3(0.1f)}});
    return {.idle = (Motions::Idle() + fizz.Repeated(10)).Loop(2.6f),
            .move = (Motions::Trot().Swing("Shell", {0, 0, 5}) + fizz.Repeated(2)).Loop(0.5f),
            .attack = (Motions::Bite().Move("Head", Motions::Strike({0, 0, -0.12f}, {0, 0, 0.08f})) +
                       fizz.Repeated(3))
                          .Once(0.7f),
            .die = (withdraw + fizz.Repeated(4)).Once(0.8f)};
}

Motion PortraitPose() { return Motion().Hold("Head", {-8, 14, 0}).Hold("Jaw", {16, 0, 0}); }

}  // namespace

// The focus at z = 0.22 is about midway between the bomb's middle at -0.06 and the skull at 0.52,
// which keeps both in the picture.
const CreatureDef kTurtle{.name = "turtle",
                          .build = Build,
                          .clips = Clips,
                          .footprint = 0.48f,
                          .portrait = {.yaw = 28, .pitch = 10, .focus = {0, 0.62f, 0.22f}, .span = 1.12f},
                          .backdrop = Hex(0xd8483a),
                          .portraitPose = PortraitPose};

}  // namespace wl
