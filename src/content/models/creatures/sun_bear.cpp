// A stocky Malayan sun bear in a ramming helmet, with its kind's golden bib, long claws and tongue.

#include <cmath>

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kFur = Hex(0x4a4150);
constexpr Color kPaw = Hex(0x38313f);
constexpr Color kMuzzle = Hex(0xe9c490);
constexpr Color kBib = Hex(0xffa930);

// Lays a crescent on the chest: two arcs are drawn on a flat plane before the body and then
// pressed onto it.
Shape Bib(const Shape& torso) {
    std::vector<Vec3> inner;
    std::vector<Vec3> outer;
    // Seven rays from 81 to -81 degrees, where 0 points straight down. Counting down takes them
    // from +x to -x; the other direction would reverse the winding of the sheet and so its facing.
    for (int step = 3; step >= -3; --step) {
        const float angle = glm::radians(27.f * step);
        const Vec2 ray(std::sin(angle), -std::cos(angle));
        // The arcs have different radii, so the band is widest at the bottom. Straight down it
        // runs from y 0.59 to 0.44, which is 0.15, while at the ends it is only about 0.06 wide.
        inner.emplace_back(Vec2(0, 0.72f) + ray * Vec2(0.17f, 0.13f), 1);
        outer.emplace_back(Vec2(0, 0.72f) + ray * Vec2(0.23f, 0.28f), 1);
    }
    // The points wait at z 1, well beyond the belly at about 0.33, and travel backwards until they
    // meet the torso. The 0.02 holds the bib off the fur.
    return Sheet({inner, outer}, kBib).DrapedOn(torso, -kForward, 0.02f).Glowing(0.3f);
}

Shape Torso() {
    // The body is flattened before Bib sees it; a bib draped on the round shape would float in
    // front of the chest.
    const Shape torso =
        Lathe({{0, 0.17f}, {0.27f, 0.22f}, {0.38f, 0.42f}, {0.36f, 0.66f}, {0.26f, 0.86f}, {0, 0.92f}}, kFur,
              10)
            .Scaled({1, 1, 0.88f})
            .Mottled();
    return torso + Bib(torso);
}

Shape Cape(const TeamColors& team) {
    // Four points from one side to the other. The outer two lie 0.14 further forward, which curls
    // the cape round the sides.
    const auto row = [](float width, float height, float back) {
        return std::vector<Vec3>{{-width, height, back + 0.14f},
                                 {-width * 0.45f, height, back},
                                 {width * 0.45f, height, back},
                                 {width, height, back + 0.14f}};
    };
    // Used both as the last row of the cloth and as the first row of the gold trim, so the two
    // meet without a gap.
    const auto hem = row(0.38f, 0.38f, -0.44f);
    const Shape cloth = Sheet({row(0.22f, 0.9f, -0.22f), row(0.33f, 0.68f, -0.37f), hem}, team.main);
    // The sheets have no thickness, so they must be drawn from both sides to show when the cape
    // lifts.
    return (cloth.Mottled() + Sheet({hem, row(0.39f, 0.31f, -0.46f)}, kGold)).TwoSided();
}

Shape Helmet(const TeamColors& team) {
    const Shape bowl = Lathe({{0.28f, 0.04f}, {0.24f, 0.13f}, {0.14f, 0.2f}, {0, 0.22f}}, team.main, 10);
    const Shape brim = Lathe({{0.25f, -0.02f}, {0.31f, -0.01f}, {0.28f, 0.05f}}, kGold, 10);
    const Shape ram = Spike({0, 0.12f, 0.15f}, {0, 0.31f, 0.33f}, 0.075f, kIvory, 5).Glowing(0.4f);
    // Tilted about its own rim at the origin and only then moved to the head, so the tilt does not
    // shift it.
    return (bowl.Mottled(0.04f) + brim + ram).Turned({-14, 0, 0}).Moved({0, 1.19f, 0.06f});
}

void BuildHead(const Part& body, const TeamColors& team) {
    const Shape skull = Ball({0, 1.05f, 0.1f}, {0.33f, 0.28f, 0.29f}, kFur, 10).Mottled();
    const Shape snout = Loft({{{0, 1, 0.26f}, {0.2f, 0.12f}},
                              {{0, 0.99f, 0.46f}, {0.13f, 0.085f}},
                              {{0, 0.99f, 0.51f}, {0.08f, 0.055f}}},
                             kMuzzle, 6);
    // Widening works from x 0, where the nose is centred, so it stays in place.
    const Shape nose = Spike({0, 1.055f, 0.505f}, {0, 0.98f, 0.525f}, 0.065f, kInk).Scaled({1.25f, 1, 1});
    const Shape brow = Spike({0.06f, 1.165f, 0.37f}, {0.23f, 1.2f, 0.315f}, 0.03f, kMuzzle, 3);
    const Part head =
        body.Child("Head", {0, 0.88f, 0.05f}, skull + snout + nose + brow.Paired() + Helmet(team));

    // Looks for the skull from in front, along -z, so the eye stays on the surface if the skull
    // changes shape. For a smooth ellipsoid the hit would lie near z 0.36.
    const Vec3 socket = skull.Hit({0.135f, 1.115f, 1}, -kForward);
    // Both eyes are one part with its pivot midway between them at their own height and depth, so
    // that squashing it in height closes both where they are.
    head.Child("Eyes", {0, socket.y, socket.z},
               Eye({.position = socket, .direction = {0.4f, 0.15f, 1}, .radius = 0.072f}).Paired());

    // The pale inside is chosen by height while the ear still lies flat at the origin. The later
    // turn of 90 degrees makes that upper side face forwards, so the paint has to come first.
    const Shape ear =
        Lathe({{0, -0.05f}, {0.11f, 0}, {0.07f, 0.04f}, {0, 0.02f}}, kFur, 6).Painted(kMuzzle, [](Vec3 at) {
            return at.y > 0.025f;
        });
    head.Pair("Ear", {0.26f, 1.18f, 0.05f}, ear.Turned({90, 15, 0}).Moved({0.33f, 1.24f, 0.05f}));

    const Shape chin = Loft({{{0, 0.92f, 0.24f}, {0.16f, 0.07f}}, {{0, 0.9f, 0.45f}, {0.09f, 0.04f}}},
                            Shaded(kMuzzle, 0.9f), 5);
    const Shape tongue =
        Blade({{-0.05f, 0.97f, 0.3f}, {0.05f, 0.97f, 0.3f}, {0.04f, 0.925f, 0.5f}, {-0.04f, 0.925f, 0.5f}},
              0.03f, kTongue);
    // The tongue goes with the chin, so that it moves when the jaw opens. The pivot is at the back
    // of the chin, which makes the front end drop.
    head.Child("Jaw", {0, 0.95f, 0.24f}, chin + tongue);
    head.Point("FXDummy_fire", {0, 0.95f, 0.52f});
}

Shape ShoulderPad(const TeamColors& team) {
    return Dome({}, {0.19f, 0.13f, 0.19f}, team.main, 6).Turned({0, 0, -30}).Moved({0.37f, 0.76f, 0.02f});
}

Shape Arm() {
    const Shape limb = Loft({{{0.28f, 0.76f, 0.02f}, 0.12f},
                             {{0.46f, 0.56f, 0.05f}, 0.125f},
                             {{0.49f, 0.41f, 0.13f}, 0.14f, kPaw},
                             {{0.49f, 0.33f, 0.18f}, 0.09f}},
                            kFur, 6);
    // Spaced by 0.065 from x 0.425, which puts the middle claw at 0.49, in line with the paw.
    const Shape claws =
        Spike({0.425f, 0.37f, 0.21f}, {0.42f, 0.21f, 0.3f}, 0.04f, kIvory, 3).Repeated(3, {0.065f, 0, 0});
    return limb.Mottled() + claws.Glowing(0.4f);
}

Shape Leg() {
    return Rod({0.19f, 0.34f, 0}, {0.21f, 0.04f, 0.01f}, 0.17f, 0.12f, kFur, 6).Mottled() +
           Dome({0.21f, 0, 0.07f}, {0.145f, 0.13f, 0.19f}, kPaw, 6);
}

void Build(Rig& rig, const TeamColors& team) {
    // The shoulder pads belong to Body, so they stay in place while the arms swing beneath them.
    const Part body = rig.Base().Child("Body", {0, 0.3f, 0}, Torso() + ShoulderPad(team).Paired());
    BuildHead(body, team);
    body.Pair("Arm", {0.35f, 0.74f, 0.02f}, Arm());
    body.Child("Cape", {0, 0.9f, -0.2f}, Cape(team));
    body.Point("FXDummy_breast", {0, 0.62f, 0.1f});
    rig.Base().Pair("Leg", {0.19f, 0.3f, 0}, Leg());
}

/// Drops onto all fours and bounds ahead, helmet first.
Motion Charge() {
    // The holds work together. Body tips forward by 58, the arms take back the same 58 and hang
    // straight down as forelegs, and Head takes back 26, which leaves the helmet lowered by 32.
    // The single key on the move shifts Body for the whole clip, while the hind legs stay with
    // Base.
    return Motions::Gallop()
        .Hold("Body", {58, 0, 0})
        .Move("Body", {{0, {0, 0.08f, -0.1f}}})
        .Hold("Head", {-26, 0, 0})
        .Hold("Arm*", {-58, 0, -8})
        .Hold("Cape", {24, 0, 0});
}

CreatureClips Clips() {
    return {.move = Motions::Walk().Loop(0.75f),
            .attack = Motions::Swipe().Once(0.7f),
            .skill = Charge().Repeated(4).Once(1.5f),
            .die = Motions::Collapse(0.4f).Once(0.8f),
            .revive = Motions::Rise(0.4f).Once(0.7f)};
}

Motion PortraitPose() {
    return Motion()
        .Hold("Head", {-4, 8, -6})
        .Hold("Jaw", {22, 0, 0})
        .Hold("ArmR", {-55, -22, 0})
        .Hold("ArmL", {-72, 22, 0});
}

}  // namespace

// Fields that are not named here, such as footprint and hover, keep the defaults of CreatureDef.
const CreatureDef kSunBear{.name = "sun_bear",
                           .build = Build,
                           .clips = Clips,
                           .portrait = {.yaw = 20, .pitch = 8, .focus = {0, 0.95f, 0.2f}, .span = 1.15f},
                           .backdrop = Hex(0xf0a030),
                           .portraitPose = PortraitPose};

}  // namespace wl
