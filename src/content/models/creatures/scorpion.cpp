// A small green scorpion with big eyes, big pincers and a raised stinger.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kShell = Hex(0x48bc4e);
constexpr Color kDarkShell = Hex(0x1c5a40);

// Arm and claw are one shape, so the fingers cannot open on their own and motions turn the whole
// limb. The arm ends inside the team-coloured ball and both fingers start inside it, which hides
// the joins.
Shape Pincer(const TeamColors& team) {
    const Shape arm =
        Loft({{{0.14f, 0.22f, 0.18f}, 0.05f}, {{0.34f, 0.22f, 0.22f}, 0.05f}, {{0.36f, 0.24f, 0.36f}, 0.05f}},
             kDarkShell, 4);
    const Shape outer =
        Horn({0.39f, 0.25f, 0.46f}, {0.41f, 0.25f, 0.6f}, {0.32f, 0.25f, 0.73f}, 0.085f, kShell, 4);
    const Shape inner = Spike({0.3f, 0.25f, 0.48f}, {0.23f, 0.25f, 0.66f}, 0.06f, kShell);
    return arm + Ball({0.35f, 0.25f, 0.44f}, {0.125f, 0.1f, 0.13f}, team.main, 6) + outer + inner;
}

void BuildTail(const Part& body, const TeamColors& team) {
    // Each bead overlaps the next, which keeps the tail closed. The first two, for example, are
    // about 0.19 apart with radii that add up to 0.26.
    const auto bead = [](const Vec3& at, float radius) {
        return Ball(at, Vec3(radius), kShell, 5).Mottled();
    };
    // Centre of the last bead of Tail and also the pivot of TailTip. The tip thus bends about the
    // middle of a ball, and no gap opens at the joint.
    const Vec3 joint(0, 0.62f, -0.5f);
    const Vec3 bulb(0, 0.86f, -0.24f);
    const Shape sting = Horn(bulb, {0, 0.88f, -0.04f}, {0, 0.76f, 0.1f}, 0.075f, kIvory, 4).Glowing(0.4f);
    // Child returns the new part, so TailTip hangs from Tail and the fire point hangs from
    // TailTip. The point follows the sting through both turns; the order of the chain matters.
    body.Child("Tail", {0, 0.26f, -0.3f},
               bead({0, 0.3f, -0.38f}, 0.135f) + bead({0, 0.45f, -0.49f}, 0.125f) + bead(joint, 0.115f))
        .Child("TailTip", joint,
               bead({0, 0.77f, -0.41f}, 0.105f) + Ball(bulb, {0.135f, 0.125f, 0.15f}, team.main, 6) + sting)
        .Point("FXDummy_fire", {0, 0.78f, 0.1f});
}

void Build(Rig& rig, const TeamColors& team) {
    // The dark paint comes last, so it also covers the underside of the team-coloured section. At
    // the widest section, which spans y 0.08 to 0.4, it takes the part below 0.2.
    const Shape trunk = Loft({{{0, 0.24f, -0.36f}, 0.1f},
                              {{0, 0.24f, -0.22f}, {0.2f, 0.14f}, team.main},
                              {{0, 0.24f, -0.06f}, {0.24f, 0.16f}},
                              {{0, 0.24f, 0.1f}, {0.2f, 0.14f}}},
                             kShell)
                            .Painted(kDarkShell, Below(0.2f));
    const Part body = rig.Base().Child("Body", {0, 0.22f, 0}, trunk.Mottled());
    const Shape skull = Ball({0, 0.32f, 0.2f}, {0.21f, 0.18f, 0.18f}, kShell).Mottled();

    const Part head = body.Child("Head", {0, 0.26f, 0.1f}, skull + Smile(skull, 0.275f, 0.13f));
    AddEyes(head, skull, {.near = {0.09f, 0.38f, 0.33f}, .direction = {0.35f, 0.3f, 1}, .radius = 0.075f});
    BuildTail(body, team);
    body.Pair("Arm", {0.16f, 0.22f, 0.18f}, Pincer(team));
    body.Point("FXDummy_breast", {0, 0.3f, 0});
    // Used twice: the copy is shifted by 0.14 along z and shares the same part, so these two legs
    // on a side swing as one.
    const Shape hindLeg = InsectLeg({0.14f, 0.2f, -0.2f}, {0.38f, 0, -0.34f}, 0.04f, kDarkShell);
    // The legs hang from Base and the pincers from Body, so that turning Body alone leaves the
    // feet where they are.
    rig.Base().Pair("MidLeg", {0.18f, 0.2f, 0},
                    InsectLeg({0.18f, 0.2f, 0.02f}, {0.44f, 0, 0.04f}, 0.04f, kDarkShell));
    rig.Base().Pair("Leg", {0.16f, 0.2f, -0.14f}, hindLeg + hindLeg.Moved({0.05f, 0, 0.14f}));
}

// In the death clip TailTip inherits the turn of Tail, so the end of the tail falls back by 85 +
// 45 = 130 degrees. The star in a name such as "Arm*" takes in both arms of the pair.
CreatureClips Clips() {
    return {.idle = Motions::Idle().Swing("Arm*", {0, 10, 0}, 0, 3).Loop(2.6f),
            .move = Motions::Scuttle().Loop(0.38f),
            .attack = Motions::Sting().Turn("Arm*", Motions::Strike({-25, 25, 0}, {0, -12, 0})).Once(0.7f),
            .die = Motions::Capsize(0.42f)
                       .Turn("Tail", {{0, {}}, {0.5f, {-85, 0, 0}}})
                       .Turn("TailTip", {{0, {}}, {0.5f, {-45, 0, 0}}})
                       .Once(0.8f)};
}

Motion PortraitPose() {
    // The small yaw on TailTip comes on top of the roll of Tail, which shows the sting from the
    // side and not edge on.
    return Motion()
        .Hold("Arm*", {6, -8, 0})
        .Hold("Tail", {8, 0, 14})
        .Hold("TailTip", {0, -35, 0})
        .Hold("Head", {-8, 6, 0});
}

}  // namespace

const CreatureDef kScorpion{.name = "scorpion",
                            .build = Build,
                            .clips = Clips,
                            .footprint = 0.42f,
                            .portrait = {.yaw = 14, .focus = {0, 0.46f, 0.16f}, .span = 0.88f},
                            .backdrop = Hex(0xd07a3a),
                            .portraitPose = PortraitPose};

}  // namespace wl
