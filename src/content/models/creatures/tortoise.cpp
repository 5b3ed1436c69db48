// A giant old tortoise in spectacles, who keeps a flower garden on her shell.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kSkin = Hex(0xc2b48e);
constexpr Color kLawn = Hex(0x6cc844);

Shape Garden(const TeamColors& team) {
    // The lawn's crown is at 0.8 + 0.2 = 1, and the stem starts at 0.9, so its foot is buried in
    // the grass.
    const Shape lawn = Dome({0, 0.8f, -0.08f}, {0.38f, 0.2f, 0.42f}, kLawn, 6).Mottled(0.1f);
    const Shape stem = Rod({0, 0.9f, -0.12f}, {0, 1.26f, -0.1f}, 0.03f, 0.025f, Shaded(kLawn, 0.7f), 3);
    // The flower is made at the origin, tilted there and then moved. Tilting it after the move
    // would swing it around the creature's origin and off its place.
    const auto bloom = [](const Vec3& at, const Vec3& tilt, float radius, const Color& color) {
        return Flower({}, radius, color).Turned(tilt).Moved(at);
    };
    // The stem ends at 1.26, just 0.02 above the middle of the large bloom. The flower's golden
    // heart begins 0.15 * 0.27 = 0.04 above that middle, so it covers the end. The side blooms
    // lean by equal and opposite angles, away from each other.
    return lawn + stem + bloom({0, 1.24f, -0.1f}, {16, 0, 0}, 0.27f, Hex(0xff9ad0)) +
           bloom({0.24f, 0.95f, 0.08f}, {20, 0, -28}, 0.18f, kWhite) +
           bloom({-0.24f, 0.95f, 0.04f}, {20, 0, 28}, 0.18f, Hex(0xffe45a)) +
           bloom({0, 0.94f, -0.36f}, {-35, 0, 0}, 0.19f, team.light);
}

void BuildHead(const Part& body) {
    // The neck is part of the head and the joint sits near its root, so the two turn as one. Its
    // first section lies inside the shell, which hides the gap when the head moves.
    const Shape neck =
        Loft({{{0, 0.36f, 0.4f}, 0.15f}, {{0, 0.46f, 0.66f}, 0.115f}, {{0, 0.7f, 0.74f}, 0.1f}}, kSkin, 5);
    const Shape skull = Ball({0, 0.78f, 0.8f}, {0.19f, 0.17f, 0.21f}, kSkin).Mottled();
    const Shape hair =
        Dome({}, {0.2f, 0.14f, 0.19f}, Hex(0xf0ecf8), 6).Turned({-32, 0, 0}).Moved({0, 0.86f, 0.75f}) +
        Ball({0, 0.99f, 0.66f}, Vec3(0.095f), Hex(0xf0ecf8), 5);
    // The profile stops short of the axis, at a radius of 0.068, so the rim stays open and the eye
    // shows through. Turning by 90 degrees stands the ring upright, and 22 degrees match the eye's
    // direction below: 0.4 to the side for 1 forward is an angle of 21.8.
    const Shape lens = Lathe({{0.092f, 0}, {0.068f, 0.012f}}, kGold)
                           .Turned({90, 22, 0})
                           .Moved({0.095f, 0.82f, 0.985f})
                           .Glowing(0.5f);
    const Part head = body.Child("Head", {0, 0.38f, 0.48f}, neck + skull + hair + lens.Paired());
    // The skull goes in without hair or spectacles, which the rays that seat the eyes might
    // otherwise hit first.
    AddEyes(head, skull, {.near = {0.09f, 0.82f, 0.97f}, .direction = {0.4f, 0.1f, 1}, .radius = 0.06f});
    head.Child("Jaw", {0, 0.7f, 0.78f}, Ball({0, 0.675f, 0.88f}, {0.125f, 0.05f, 0.125f}, kIvory, 5));
    head.Point("FXDummy_fire", {0, 0.72f, 1});
}

void Build(Rig& rig, const TeamColors& team) {
    const Shape shell = Shell({0, 0.32f, -0.08f}, {0.6f, 0.62f, 0.66f}, team.main, Hex(0xe8cf9a));
    const Part body = rig.Base().Child("Body", {0, 0.32f, -0.1f}, shell.Mottled(0.04f));
    // A part of its own, so that clips can sway and shrink the flowers without the shell. Its
    // joint is at the foot of the lawn, which therefore stays put on the shell.
    body.Child("Garden", {0, 0.8f, -0.08f}, Garden(team));
    BuildHead(body);
    body.Child("Tail", {0, 0.28f, -0.68f}, Spike({0, 0.28f, -0.66f}, {0, 0.2f, -0.94f}, 0.08f, kSkin));
    body.Pair("Arm", {0.36f, 0.3f, 0.28f},
              PawedLeg({0.37f, 0.32f, 0.28f}, 0.14f, kSkin, Shaded(kSkin, 0.85f)));
    body.Point("FXDummy_breast", {0, 0.6f, 0.1f});
    rig.Base().Pair("Leg", {0.36f, 0.3f, -0.42f},
                    PawedLeg({0.37f, 0.32f, -0.42f}, 0.14f, kSkin, Shaded(kSkin, 0.85f)));
}

CreatureClips Clips() {
    const Motion breeze = Motion().Swing("Garden", {0, 5, 3});
    // The scaling comes before the breeze is added, so it calms the gait but leaves the flowers at
    // full swing. In the death clip the garden waits until 0.3 of the motion, while the tortoise
    // withdraws, then sinks until 0.9.
    return {.idle = (Motions::Idle() + breeze).Loop(3.4f),
            .move = (Motions::Trot() * 0.75f + breeze).Loop(0.7f),
            .attack = Motions::Butt().Turn("Head", Motions::Strike({-42, 0, 0}, {-14, 0, 0})).Once(0.8f),
            .die = Motions::Withdraw(0.24f).Grow("Garden", {{0.3f, {}}, {0.9f, {0, -0.5f, 0}}}).Once(1)};
}

Motion PortraitPose() { return Motion().Hold("Head", {-6, 8, 4}).Hold("Jaw", {10, 0, 0}); }

}  // namespace

// The focus lies at the skull, so the card shows mainly the face, with the garden behind it.
const CreatureDef kTortoise{.name = "tortoise",
                            .build = Build,
                            .clips = Clips,
                            .footprint = 0.64f,
                            .portrait = {.yaw = 26, .focus = {0, 0.84f, 0.58f}, .span = 1.05f},
                            .backdrop = Hex(0xd878a8),
                            .portraitPose = PortraitPose};

}  // namespace wl
