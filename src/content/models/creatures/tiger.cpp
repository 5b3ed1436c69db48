// A tiger with flames on its paws and the tip of its tail.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kFur = Hex(0xff9626);
constexpr Color kStripe = Hex(0x3a2626);
// Shared by the skull's ball and the rays in Stripes, so the stripes stay aimed at the skull when
// the head is moved.
constexpr Vec3 kHeadMiddle{0, 0.8f, 0.48f};

// Rays start outside the skull and run back to its middle, so the first skin they meet is the
// outside. A ray given here has to be longer than the skull is wide there: {0, 1, 0} starts 1
// above the middle, well clear of the 0.25 radius.
Shape Stripes(const Shape& skull) {
    // Each runs over the skin from where the first ray leaves the skull to where the second does.
    const auto stripe = [&](const Vec3& from, const Vec3& to) {
        const auto skin = [&](const Vec3& ray) { return skull.Hit(kHeadMiddle + ray, -ray); };
        // The middle section lies on the skin too, between both ends. Without it the stripe would
        // run straight from end to end and sink into the round skull.
        return Loft({{skin(from), 0.036f}, {skin(from + to), 0.034f}, {skin(to), 0.f}}, kStripe, 3);
    };
    const Shape side = stripe({0.5f, 1, -0.3f}, {0.3f, 1, 0.7f}) + stripe({1, 0.2f, -0.2f}, {1, 0, 0.7f});
    // The brow stripe lies at x = 0, so it is added after the pairing and isn't doubled.
    return side.Paired() + stripe({0, 1, 0}, {0, 0.6f, 1});
}

void BuildHead(const Part& body) {
    // The ball spans y from 0.55 to 1.05, so painting below 0.72 turns roughly its lower third
    // ivory.
    const Shape skull = Ball(kHeadMiddle, {0.3f, 0.25f, 0.25f}, kFur).Painted(kIvory, Below(0.72f));
    const Shape muzzle = Ball({0.065f, 0.72f, 0.7f}, {0.1f, 0.07f, 0.085f}, kIvory, 5);
    const Shape ruff = Spike({0.2f, 0.72f, 0.48f}, {0.43f, 0.66f, 0.42f}, 0.12f, kIvory);
    const Shape fang = Spike({0.08f, 0.68f, 0.73f}, {0.08f, 0.58f, 0.74f}, 0.025f, kWhite, 3);
    const Shape nose = Spike({0, 0.795f, 0.755f}, {0, 0.735f, 0.79f}, 0.055f, kTongue, 3);
    // Shapes are given in the space of the whole creature, not relative to the part. The point
    // beside the name is the joint about which the part turns, here at the back of the skull.
    const Part head = body.Child("Head", {0, 0.68f, 0.34f},
                                 skull + Stripes(skull) + (muzzle + ruff + fang).Paired() + nose);
    // Takes the bare skull, so that the eyes are seated on it and not on a stripe or the muzzle.
    AddEyes(head, skull, {.near = {0.125f, 0.85f, 0.68f}, .radius = 0.065f, .brow = kStripe, .frown = 22});
    head.Pair("Ear", {0.2f, 0.96f, 0.44f},
              PointedEar({0.18f, 0.93f, 0.44f}, {0.29f, 1.14f, 0.42f}, 0.2f, kStripe, kIvory));
    head.Child("Jaw", {0, 0.66f, 0.54f},
               Ball({0, 0.63f, 0.64f}, {0.11f, 0.05f, 0.12f}, kIvory, 5).Painted(kTongue, Above(0.66f)));
    head.Point("FXDummy_fire", {0, 0.68f, 0.8f});
}

Shape BurningLeg(const Vec3& hip) {
    // The heel lies outward of the hip only for a positive x. The other leg comes from the
    // mirroring in Pair: a hip at 0.19 gives a heel at 0.22 and a flame that ends at 0.38.
    const Vec3 heel(hip.x + 0.03f, 0.02f, hip.z - 0.02f);
    return PawedLeg(hip, 0.1f, kFur, kIvory) + Flame(heel, heel + Vec3(0.16f, 0.34f, -0.26f), 0.11f);
}

Shape Trunk(const TeamColors& team) {
    const auto ring = [](float z, float radius, const Color& color) {
        return Section{{0, 0.52f, z}, radius, color};
    };
    const Shape trunk =
        Loft({ring(-0.54f, 0.12f, kFur), ring(-0.44f, 0.21f, kStripe), ring(-0.38f, 0.23f, kFur),
              ring(-0.28f, 0.24f, kStripe), ring(-0.22f, 0.24f, kFur), ring(0.2f, 0.28f, kIvory),
              ring(0.42f, 0.17f, kIvory)},
             kFur, 7);
    // The cloth is laid on by rays cast at the trunk, so the trunk has to be complete first.
    return trunk + Saddlecloth(trunk, {0, 0.52f, 0.24f}, {0, 0.52f, -0.15f}, team.main);
}

void Build(Rig& rig, const TeamColors& team) {
    // Head, tail and forelegs hang from the body, while the hind legs hang from the base. That
    // lets Maul tip the body back with the hind feet still on the ground.
    const Part body = rig.Base().Child("Body", {0, 0.5f, -0.3f}, Trunk(team));
    BuildHead(body);
    // The end of the tail, the joint of its tip and the flame share this point, so the fire stays
    // attached while the tail swings. The flame starts 0.1 lower, inside the tail, which hides the
    // seam.
    const Vec3 end(0, 0.94f, -0.8f);
    const Shape tail = Loft({{{0, 0.58f, -0.5f}, 0.06f},
                             {{0, 0.62f, -0.68f}, 0.06f, kStripe},
                             {{0, 0.69f, -0.75f}, 0.06f, kFur},
                             {end, 0.055f}},
                            kFur, 4);
    body.Child("Tail", {0, 0.58f, -0.5f}, tail)
        .Child("TailTip", end, Flame(end - kUp * 0.1f, end + Vec3(0, 0.36f, -0.06f), 0.15f));
    body.Pair("Arm", {0.19f, 0.48f, 0.24f}, BurningLeg({0.19f, 0.48f, 0.24f}));
    body.Point("FXDummy_breast", {0, 0.58f, 0.15f});
    rig.Base().Pair("Leg", {0.18f, 0.46f, -0.34f}, BurningLeg({0.18f, 0.48f, -0.34f}));
}

/// Rears up and comes down with both forepaws.
Motion Maul() {
    using Motions::Strike;
    // In each pair the first value is the rearing and the second the blow. The head turns against
    // the body to keep its eyes on the enemy: -38 + 22 leaves it tipped back by just 16 degrees.
    return Motion()
        .Move("Base", Strike({0, 0, -0.06f}, {0, 0, 0.22f}))
        .Turn("Body", Strike({-38, 0, 0}, {5, 0, 0}))
        .Turn("Head", Strike({22, 0, 0}, {4, 0, 0}))
        .Turn("Arm*", Strike({-75, 0, 18}, {-35, 0, 0}))
        .Turn("Jaw", Strike({42, 0, 0}, {20, 0, 0}))
        .Event(Motions::kImpact, "atk");
}

CreatureClips Clips() {
    // The flame grows thinner as it grows taller, which keeps its bulk about even: 0.9 * 1.2 * 0.9
    // = 0.97.
    const Motion flicker = Motion().Swell("TailTip", {-0.1f, 0.2f, -0.1f}, 0, 7);
    // States that are not named here keep the default clips of CreatureClips.
    return {.idle = (Motions::Idle() + flicker).Loop(2.6f),
            .move = Motions::Trot().Loop(0.62f),
            .attack = Maul().Once(0.75f)};
}

Motion PortraitPose() {
    // The card takes the pose at the very start of this motion, so it holds still poses instead of
    // moving into them.
    return Motion().Hold("Head", {0, 12, 0}).Hold("Jaw", {30, 0, 0}).Hold("Tail", {20, 0, 22});
}

}  // namespace

const CreatureDef kTiger{.name = "tiger",
                         .build = Build,
                         .clips = Clips,
                         .footprint = 0.52f,
                         .portrait = {.yaw = 26, .pitch = 10, .focus = {0, 0.76f, 0.42f}, .span = 1},
                         .backdrop = Hex(0x7a2a58),
                         .portraitPose = PortraitPose};

}  // namespace wl
