// An old orangutan in a fez, with boxing gloves at the ends of his long arms.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kFur = Hex(0xe88c30);
constexpr Color kCheek = Hex(0x66525a);
constexpr Color kFace = Hex(0xe2b696);

void BuildHead(const Part& body, const TeamColors& team) {
    const Shape skull = Ball({0, 1.1f, 0.14f}, {0.24f, 0.25f, 0.22f}, kFur, 6).Mottled();
    // A wide, flat disc whose front is at z = 0.39, ahead of the skull's 0.36. The eyes are
    // therefore set on the cheeks, since on the skull they would be covered.
    const Shape cheeks = Ball({0, 1.07f, 0.27f}, {0.33f, 0.24f, 0.12f}, kCheek).Mottled();
    const Shape muzzle = Ball({0, 1.01f, 0.38f}, {0.15f, 0.09f, 0.11f}, kFace, 6);
    const Shape nostril = Spot(muzzle, {0.03f, 1.055f, 0.44f}, {0, 0.6f, 1}, 0.017f, kInk);
    // Hat and tassel are joined while upright at the origin, so one tilt and one move serve both.
    // The tassel hangs on one side only and must not go through Paired.
    const Shape fez = Lathe({{0.17f, 0}, {0.13f, 0.2f}, {0, 0.2f}}, team.main, 7) +
                      Spike({0.17f, 0.06f, 0}, {0.08f, 0.25f, 0}, 0.04f, kGold, 3);
    const Part head = body.Child(
        "Head", {0, 0.94f, 0.12f},
        skull + cheeks + muzzle + nostril.Paired() + fez.Turned({-8, 0, -12}).Moved({0.03f, 1.28f, 0.15f}));
    AddEyes(head, cheeks,
            {.near = {0.085f, 1.15f, 0.36f},
             .direction = {0.2f, 0.2f, 1},
             .radius = 0.058f,
             .brow = kFur,
             .frown = 10});
    // Belongs to the jaw, so the beard swings down when the mouth opens.
    const Shape beard = Spike({0, 0.92f, 0.36f}, {0, 0.7f, 0.42f}, 0.12f, Shaded(kFur, 1.15f), 5);
    head.Child("Jaw", {0, 0.97f, 0.28f},
               Ball({0, 0.93f, 0.38f}, {0.13f, 0.05f, 0.1f}, Shaded(kFace, 0.85f), 5) + beard);
    head.Point("FXDummy_fire", {0, 0.97f, 0.5f});
}

// Shoulder and elbow serve both as joints and as the ends of the limb, so the arm bends where its
// shapes meet. Moving either point here keeps the two in step.
void BuildArms(const Part& body, const TeamColors& team) {
    const Vec3 shoulder(0.36f, 0.9f, 0.02f);
    const Vec3 elbow(0.64f, 0.6f, 0.02f);
    // The second tuft lands at (0.64, 0.6), right at the elbow, but stays with the upper arm when
    // the forearm turns.
    const Shape fringe =
        Spike({0.5f, 0.74f, -0.04f}, {0.54f, 0.56f, -0.14f}, 0.1f, kFur, 3).Repeated(2, {0.14f, -0.14f, 0});
    // Starts 0.06 above the elbow, inside the upper arm, to cover the joint as it bends.
    const Shape forearm = Loft({{elbow + kUp * 0.06f, 0.12f},
                                {{0.66f, 0.36f, 0.13f}, 0.13f, kIvory},
                                {{0.66f, 0.29f, 0.16f}, 0.13f}},
                               kFur, 5);
    // The centre is at 0.18 and the half height is 0.18, so at rest the gloves just touch the
    // ground.
    const Shape glove = Ball({0.66f, 0.18f, 0.21f}, {0.19f, 0.18f, 0.2f}, team.main, 7);
    body.Pair("Arm", shoulder, (Limb(shoulder, elbow, 0.16f, 0.12f, kFur, 5) + fringe).Mottled())
        .Child("Forearm", elbow, forearm.Mottled() + glove);
}

void Build(Rig& rig, const TeamColors& team) {
    // Scaling comes before painting, so the depth limits apply to the flattened trunk, whose front
    // is at 0.4 * 0.85 = 0.34. Between the back colour, up to z = 0.16, and the chest colour, from
    // 0.27, a strip of fur remains.
    const Shape trunk =
        Lathe({{0, 0.18f}, {0.3f, 0.24f}, {0.39f, 0.48f}, {0.4f, 0.82f}, {0.2f, 1.03f}, {0, 1.04f}}, kFur)
            .Scaled({1, 1, 0.85f})
            .Painted(team.main, [](Vec3 at) { return at.y > 0.48f && at.z < 0.16f; })
            .Painted(kFace, [](Vec3 at) { return at.y > 0.26f && at.z > 0.27f; });
    const Part body = rig.Base().Child("Body", {0, 0.3f, 0}, trunk.Mottled());
    BuildHead(body, team);
    BuildArms(body, team);
    body.Point("FXDummy_breast", {0, 0.7f, 0.15f});
    rig.Base().Pair("Leg", {0.2f, 0.3f, 0}, PawedLeg({0.2f, 0.32f, 0}, 0.125f, kFur, kCheek));
}

/// Drums on his chest with one fist after the other.
Motion BeatChest() {
    // Eases into a pose over the first 0.15 of the clip, holds it to 0.85 and returns to rest, so
    // the skill starts and ends without a jump.
    const auto held = [](const Vec3& pose) {
        return Track<Vec3>{{0, {}}, {0.15f, pose}, {0.85f, pose}, {1, {}}};
    };
    // Order matters: Repeated multiplies only the drumming and swaying before it, so there are
    // four rounds of beats. The poses added after it run once over the whole clip. Placed before
    // it, they would rise and fall four times.
    return Motion()
        .Stride("Forearm", {0, 30, 0})
        .Swing("Body", {0, 6, 0})
        .Repeated(4)
        .Turn("Body", held({-14, 0, 0}))
        .Turn("Head", held({-14, 0, 0}))
        .Turn("Jaw", held({38, 0, 0}))
        .Turn("Arm*", held({-35, 0, 15}))
        .Turn("Forearm*", held({-45, -80, 0}));
}

CreatureClips Clips() {
    // Only the right arm punches. The elbow bends by 90 degrees for the wind-up and goes back to
    // straight at the blow, which drives the glove forward.
    const Motion punch = Motions::Swipe()
                             .Turn("ArmR", Motions::Strike({150, 0, 0}, {-25, 0, -20}))
                             .Turn("ForearmR", Motions::Strike({-90, 0, 0}, {}));
    // The roll is put on Base so that legs and body sway together. The forearms stay bent by 25
    // degrees for the whole walk, and in death both arms drop to the sides by 0.6 of the clip.
    return {.move = Motions::Walk()
                        .Hold("Body", {8, 0, 0})
                        .Hold("Forearm*", {-25, 0, 0})
                        .Swing("Base", {0, 0, 4}, 0.25f)
                        .Loop(0.75f),
            .attack = punch.Once(0.7f),
            .skill = BeatChest().Once(1.2f),
            .die = Motions::Collapse(0.45f).Turn("Arm*", {{0, {}}, {0.6f, {0, 0, -30}}}).Once(0.8f)};
}

// Both forearms are bent by 85 degrees to bring the gloves up near the face and into the narrow
// view of the portrait.
Motion PortraitPose() {
    return Motion()
        .Hold("Head", {0, 6, 5})
        .Hold("Jaw", {14, 0, 0})
        .Hold("Arm*", {-25, 0, -10})
        .Hold("Forearm*", {-85, -25, 0});
}

}  // namespace

const CreatureDef kOrangutan{.name = "orangutan",
                             .build = Build,
                             .clips = Clips,
                             .footprint = 0.58f,
                             .portrait = {.yaw = 16, .pitch = 8, .focus = {0, 1, 0.25f}, .span = 1.12f},
                             .backdrop = Hex(0x3a9a48),
                             .portraitPose = PortraitPose};

}  // namespace wl
