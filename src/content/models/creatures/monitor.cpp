// A long water monitor in a headscarf, who carries her two eggs in a nest on her back.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kHide = Hex(0x62808c);
constexpr Color kBand = Hex(0xf0d65c);

// Both eggs are copies of one shape around the origin. Each is tilted first and moved after, so it
// leans about its own middle. Stretched by 1.3, the ring of twigs reaches about 0.26 along z,
// which makes room for eggs at 0.12 and -0.13.
Shape Nest() {
    const Shape egg =
        Lathe({{0, -0.16f}, {0.12f, -0.09f}, {0.13f, 0.04f}, {0.08f, 0.15f}, {0, 0.19f}}, kIvory, 6)
            .Glowing(0.3f);
    const Shape twigs = Collar({}, 0.2f, 0.07f, 0, kWood).Scaled({0.85f, 1, 1.3f}).Roughened(0.015f);
    return (twigs + egg.Turned({12, 0, 0}).Moved({0, 0.12f, 0.12f}) +
            egg.Turned({-14, 0, 8}).Moved({0, 0.11f, -0.13f}))
        .Moved({0, 0.55f, -0.06f});
}

void BuildHead(const Part& body, const TeamColors& team) {
    // The neck leans forward, so a plain height or depth limit would not follow its throat. Along
    // its axis z - y goes from -0.04 to -0.12, below the limit, and only the surface on the front
    // and lower side exceeds 0.02.
    const Shape neck =
        Rod({0, 0.32f, 0.28f}, {0, 0.64f, 0.52f}, 0.16f, 0.11f, kHide).Painted(kBand, [](Vec3 at) {
            return at.z - at.y > 0.02f;
        });
    const Shape skull = Loft({{{0, 0.7f, 0.42f}, 0.09f},
                              {{0, 0.71f, 0.57f}, {0.18f, 0.15f}},
                              {{0, 0.68f, 0.78f}, {0.125f, 0.085f}},
                              {{0, 0.66f, 0.94f}, {0.07f, 0.045f}}},
                             kHide, 6);
    // Tipped back around the origin before it is moved to the skull. In the other order the turn
    // would swing it away from the head.
    const Shape scarf =
        Dome({}, {0.22f, 0.19f, 0.2f}, team.main, 7).Turned({-48, 0, 0}).Moved({0, 0.73f, 0.53f});
    const Shape bow = Spike({0.15f, 0.98f, 0.46f}, {0, 0.87f, 0.48f}, 0.07f, team.light, 3);
    const Part head = body.Child("Head", {0, 0.4f, 0.34f}, neck + skull.Mottled() + scarf + bow.Paired());
    AddEyes(head, skull, {.near = {0.11f, 0.76f, 0.68f}, .direction = {0.8f, 0.45f, 0.7f}, .radius = 0.062f});
    const Shape chin =
        Loft({{{0, 0.6f, 0.54f}, {0.14f, 0.06f}}, {{0, 0.605f, 0.9f}, {0.06f, 0.025f}}}, kBand, 5);
    // The tongue hangs from the jaw and moves with it. Its joint is at its root, so the idle
    // clip's swelling along z pushes the tips out of the mouth.
    const Shape fork = Spike({0, 0.63f, 0.86f}, {0.05f, 0.61f, 1.12f}, 0.022f, kTongue, 3);
    head.Child("Jaw", {0, 0.63f, 0.56f}, chin).Child("Tongue", {0, 0.63f, 0.86f}, fork.Paired());
    head.Point("FXDummy_fire", {0, 0.63f, 0.95f});
}

// As the tip starts 0.04 ahead of the joint with the same radius of 0.105, it overlaps the first
// piece and no gap opens in a bend. The coloured sections make the rings, and the hide colour has
// to be named again to end each one.
void BuildTail(const Part& body) {
    const Vec3 joint(0, 0.19f, -0.76f);
    body.Child("Tail", {0, 0.28f, -0.4f},
               Loft({{{0, 0.29f, -0.38f}, 0.17f},
                     {{0, 0.24f, -0.58f}, 0.135f, kBand},
                     {{0, 0.22f, -0.65f}, 0.125f, kHide},
                     {joint, 0.105f}},
                    kHide, 5))
        .Child("TailTip", joint,
               Loft({{joint + kForward * 0.04f, 0.105f},
                     {{0, 0.16f, -0.9f}, 0.08f, kBand},
                     {{0, 0.16f, -0.97f}, 0.07f, kHide},
                     {{0, 0.24f, -1.28f}, 0.f}},
                    kHide, 5));
}

void Build(Rig& rig, const TeamColors& team) {
    // Kept in a variable because the saddlecloth is fitted to this same shape. A change of the
    // trunk therefore changes the cloth too.
    const Shape trunk = Loft({{{0, 0.29f, -0.46f}, 0.15f},
                              {{0, 0.3f, -0.22f}, {0.28f, 0.2f}},
                              {{0, 0.31f, 0.16f}, {0.27f, 0.2f}},
                              {{0, 0.34f, 0.38f}, 0.14f}},
                             kHide)
                            .Painted(kBand, Below(0.2f));
    const Part body = rig.Base().Child(
        "Body", {0, 0.3f, 0},
        trunk.Mottled() + Saddlecloth(trunk, {0, 0.31f, 0.22f}, {0, 0.3f, -0.34f}, team.main));
    // The joint is at the top of the back: the trunk's middle is at about 0.3 and its half height
    // is 0.2. Rocking and shrinking thus happen about the place where the nest rests.
    body.Child("Nest", {0, 0.5f, -0.06f}, Nest());
    BuildHead(body, team);
    BuildTail(body);
    body.Pair("Arm", {0.18f, 0.26f, 0.26f},
              SprawledLeg({0.15f, 0.27f, 0.26f}, {0.4f, 0, 0.34f}, 0.08f, kHide));
    body.Pair("Leg", {0.18f, 0.26f, -0.34f},
              SprawledLeg({0.14f, 0.27f, -0.36f}, {0.42f, 0, -0.38f}, 0.09f, kHide));
    body.Point("FXDummy_breast", {0, 0.42f, 0.1f});
}

// In the death clip the nest shrinks almost to nothing between 0.1 and 0.4 of the time, so it is
// out of the way as the body rolls over. The head turns by 62 degrees over the first half. In the
// walk, Swing and Loop apply to the sum of both gaits because of the parentheses.
CreatureClips Clips() {
    return {
        .idle = Motions::Idle().Swell("Tongue", {0, 0, 0.6f}, 0, 5).Swing("Nest", {0, 0, 4}, 0, 2).Loop(2.6f),
        .move = (Motions::Scuttle() + Motions::Slither()).Swing("Nest", {0, 0, 6}).Loop(0.62f),
        .attack = Motions::Bite().Once(0.7f),
        .die = Motions::Capsize(0.5f)
                   .Grow("Nest", {{0.1f, {}}, {0.4f, Vec3(-0.95f)}})
                   .Turn("Head", {{0, {}}, {0.5f, {62, 0, 0}}})
                   .Once(0.8f)};
}

// The small jaw angle of 12 degrees opens the mouth enough to show the tongue, which follows the
// jaw.
Motion PortraitPose() { return Motion().Hold("Head", {-6, 10, 0}).Hold("Jaw", {12, 0, 0}); }

}  // namespace

const CreatureDef kMonitor{.name = "monitor",
                           .build = Build,
                           .clips = Clips,
                           .footprint = 0.52f,
                           .portrait = {.yaw = 38, .focus = {0, 0.64f, 0.44f}, .span = 1},
                           .backdrop = Hex(0xe8a860),
                           .portraitPose = PortraitPose};

}  // namespace wl
