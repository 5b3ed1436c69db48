// A frog of the patrol, with a lily pad for a hat and a pea-shooter.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

constexpr Color kSkin = Hex(0x35b070);
constexpr Color kBelly = Hex(0xf4f2b4);
constexpr Color kReed = Hex(0xe0b860);

Shape LilyPad(const TeamColors& team) {
    // Cuts the pad's notch, a wedge at the front between x = 0.02 and x = 1.3 z. At z = 0.2 a
    // point with x = 0.1 falls in the wedge and goes, while one with x = 0.3 is beyond 0.26 and
    // stays.
    const auto isWhole = [](Vec3 at) { return at.z < 0 || at.x < 0.02f || at.x > at.z * 1.3f; };
    // The pad is a thin open surface, so it needs both sides to be seen from below and through the
    // notch.
    const Shape pad = Lathe({{0.33f, 0.02f}, {0.28f, 0}, {0, 0.06f}}, team.main, 10)
                          .Where(isWhole)
                          .Mottled(0.08f)
                          .TwoSided();
    return (pad + Flower({0, 0.06f, 0}, 0.13f, kWhite)).Turned({-14, 0, 0}).Moved({0, 0.72f, -0.1f});
}

void BuildHead(const Part& body, const TeamColors& team) {
    const Shape skull =
        Ball({0, 0.53f, 0.06f}, {0.28f, 0.18f, 0.23f}, kSkin).Painted(kBelly, Below(0.48f)).Mottled();
    const Shape bulge = Ball({0.15f, 0.67f, 0.15f}, Vec3(0.105f), kSkin, 6);
    // The muzzle ends at z = 0.66 with a radius of 0.065, and a ball of radius 0.04 sits in its
    // mouth. The fire point lies just beyond, at 0.68, so a longer shooter needs that point moved
    // as well.
    const Shape shooter =
        Loft({{{0, 0.49f, 0.24f}, 0.035f}, {{0, 0.5f, 0.56f}, 0.04f, team.main}, {{0, 0.5f, 0.66f}, 0.065f}},
             kReed, 5);
    const Part head = body.Child(
        "Head", {0, 0.4f, 0.02f},
        skull + bulge.Paired() + LilyPad(team) + shooter + Ball({0, 0.5f, 0.66f}, Vec3(0.04f), kSkin, 4));
    AddEyes(head, bulge, {.near = {0.15f, 0.67f, 0.15f}, .direction = {0.35f, 0.1f, 1}, .radius = 0.072f});
    // The cheeks are parts of their own so that the clips can swell them. The joint is the centre
    // of the ball, so they grow evenly in all directions.
    const Vec3 cheek(0.17f, 0.48f, 0.17f);
    head.Pair("Cheek", cheek, Ball(cheek, Vec3(0.085f), Hex(0xffc0a0), 5));
    head.Point("FXDummy_fire", {0, 0.5f, 0.68f});
}

void Build(Rig& rig, const TeamColors& team) {
    const Shape trunk = Ball({0, 0.27f, 0}, {0.21f, 0.21f, 0.19f}, team.main).Painted(kBelly, [](Vec3 at) {
        return at.z > 0.12f;
    });
    const Part body = rig.Base().Child("Body", {0, 0.16f, 0}, trunk.Mottled());
    BuildHead(body, team);
    // The arms belong to the body's own shape, with no joint to move them by. The hands meet under
    // the shooter, which is part of Head, so a large turn of the head would pull it out of their
    // grip.
    body.Add(
        Loft({{{0.17f, 0.35f, 0.04f}, 0.045f}, {{0.2f, 0.32f, 0.24f}, 0.04f}, {{0.03f, 0.46f, 0.4f}, 0.045f}},
             kSkin, 4)
            .Paired());
    body.Point("FXDummy_breast", {0, 0.35f, 0.05f});
    const Shape foot =
        Blade({{0.18f, 0.02f, -0.04f}, {0.14f, 0.02f, 0.22f}, {0.25f, 0.02f, 0.17f}, {0.37f, 0.02f, 0.18f}},
              0.06f, kSkin);
    rig.Base().Pair("Leg", {0.17f, 0.18f, -0.04f},
                    Ball({0.21f, 0.14f, -0.03f}, {0.1f, 0.12f, 0.15f}, kSkin, 6) + foot);
}

// The cheeks puff up before the shot and sink a little below their resting size as it leaves. The
// star takes in both cheeks.
CreatureClips Clips() {
    return {.idle = Motions::Idle().Swell("Cheek*", Vec3(0.15f), 0, 3).Loop(2.6f),
            .move = Motions::Hop().Loop(0.6f),
            .attack = Motions::Spit().Grow("Cheek*", Motions::Strike(Vec3(0.9f), Vec3(-0.2f))).Once(0.7f),
            .die = Motions::Collapse(0.28f).Once(0.7f)};
}

}  // namespace

// There is no portrait pose, so that field keeps its default.
const CreatureDef kFrog{.name = "frog",
                        .build = Build,
                        .clips = Clips,

                        .footprint = 0.3f,
                        .portrait = {.pitch = 24, .focus = {0, 0.5f, 0.14f}, .span = 0.88f},
                        .backdrop = Hex(0xe0b050)};

}  // namespace wl
