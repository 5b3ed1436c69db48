// A slim forest fox whose tail is one big leaf.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kFur = Hex(0xd98440);
constexpr Color kSock = Hex(0x54372c);
constexpr Color kLeaf = Hex(0x2f9e4a);
constexpr Color kVein = Hex(0xd8f07a);

/// Lies along -z, folded at its vein.
Shape Leaf() {
    // The vein lies at x 0, where the mirrored halves join.
    const std::vector<Vec3> vein{{}, {0, 0, -0.2f}, {0, 0.02f, -0.42f}, {0, 0, -0.62f}, {0, -0.08f, -0.86f}};
    // Has as many points as the vein and shares its first and last, so the half closes to a point
    // at both ends. The points between are raised by up to 0.1, which gives the fold.
    const std::vector<Vec3> edge{
        vein.front(), {0.22f, 0.07f, -0.2f}, {0.3f, 0.1f, -0.42f}, {0.21f, 0.06f, -0.66f}, vein.back()};
    // Seen from above and below alike, so the sheet has to be drawn from both sides.
    const Shape half = Sheet({vein, edge}, kLeaf).Mottled(0.1f).Glowing(0.3f).TwoSided();
    Shape ribs = Spike({0, 0, 0.06f}, {0, 0.02f, -0.74f}, 0.04f, kVein);
    // Each side rib runs to the edge point one further along, which slants it towards the tip:
    // vein 1 to edge 2, vein 2 to edge 3. Going on to 3 would reach the tip itself, on the middle
    // line.
    for (std::size_t i = 1; i < 3; ++i) ribs += Spike(vein[i], edge[i + 1], 0.025f, kVein, 3).Paired();
    return half.Paired() + ribs;
}

void BuildHead(const Part& body) {
    const Shape skull = Ball({0, 0.72f, 0.3f}, {0.22f, 0.18f, 0.19f}, kFur).Painted(kIvory, Below(0.67f));
    const Shape snout = Loft({{{0, 0.69f, 0.4f}, {0.12f, 0.08f}}, {{0, 0.66f, 0.63f}, 0.035f}}, kFur, 6)
                            .Painted(kIvory, Below(0.68f));
    const Shape cheek = Spike({0.14f, 0.66f, 0.31f}, {0.34f, 0.62f, 0.24f}, 0.085f, kIvory);
    const Shape nose = Ball({0, 0.675f, 0.63f}, Vec3(0.038f), kInk, 5);
    // The ivory of skull and snout is painted on each shape before they are joined, since the two
    // change colour at different heights, 0.67 and 0.68.
    const Part head = body.Child("Head", {0, 0.6f, 0.24f}, skull + snout + cheek.Paired() + nose);
    AddEyes(head, skull, {.near = {0.1f, 0.765f, 0.45f}, .radius = 0.058f, .brow = kSock, .frown = 12});
    head.Pair("Ear", {0.12f, 0.84f, 0.27f},
              PointedEar({0.11f, 0.82f, 0.27f}, {0.24f, 1.17f, 0.24f}, 0.2f, kFur, kIvory));
    head.Child("Jaw", {0, 0.63f, 0.4f}, Rod({0, 0.62f, 0.38f}, {0, 0.615f, 0.58f}, 0.06f, 0.025f, kIvory, 4));
    head.Point("FXDummy_fire", {0, 0.65f, 0.65f});
}

void Build(Rig& rig, const TeamColors& team) {
    const Shape trunk = Loft({{{0, 0.42f, -0.34f}, 0.08f},
                              {{0, 0.42f, -0.22f}, 0.15f},
                              {{0, 0.43f, 0.12f}, 0.17f, kIvory},
                              {{0, 0.54f, 0.3f}, 0.11f}},
                             kFur);
    // Saddlecloth is given the trunk to lie on, so changes to the trunk's sections carry over to
    // the cloth.
    const Part body = rig.Base().Child(
        "Body", {0, 0.4f, -0.1f},
        trunk.Mottled() + Saddlecloth(trunk, {0, 0.43f, 0.14f}, {0, 0.42f, -0.2f}, team.main) +
            Collar({0, 0.56f, 0.24f}, 0.17f, 0.08f, 35, team.main));
    BuildHead(body);
    // The turn happens while the root of the leaf is at the origin and raises the tip, which ends
    // near y 0.99, z -1.01. The move then brings the root close to the pivot, so the tail turns
    // about its base.
    body.Child("Tail", {0, 0.46f, -0.3f}, Leaf().Turned({42, 0, 0}).Moved({0, 0.47f, -0.32f}));
    // The front legs hang from Body and the hind legs from Base, so only the front pair follows
    // when Body tips.
    body.Pair("Arm", {0.1f, 0.38f, 0.16f}, PawedLeg({0.1f, 0.4f, 0.16f}, 0.055f, kFur, kSock));
    body.Point("FXDummy_breast", {0, 0.48f, 0.1f});
    rig.Base().Pair("Leg", {0.11f, 0.38f, -0.22f}, PawedLeg({0.11f, 0.4f, -0.22f}, 0.062f, kFur, kSock));
}

/// A bite with a little pounce.
Motion Pounce() { return Motions::Bite().Move("Base", {{0.3f, {}}, {0.43f, {0, 0.14f, 0}}, {0.6f, {}}}); }

CreatureClips Clips() {
    return {.move = Motions::Gallop().Loop(0.65f),
            .attack = Pounce().Once(0.7f),
            .die = Motions::Collapse(0.2f).Once(0.7f)};
}

Motion PortraitPose() {
    // The 22 degrees on Tail add to the 42 built into the leaf, so it stands at about 64. ArmL
    // lifts one front paw.
    return Motion().Hold("Head", {0, 14, -8}).Hold("Tail", {22, -20, 0}).Hold("ArmL", {-50, 0, 0});
}

}  // namespace

const CreatureDef kSylvan{.name = "sylvan",
                          .build = Build,
                          .clips = Clips,
                          .footprint = 0.4f,
                          .portrait = {.focus = {0, 0.72f, 0.14f}, .span = 0.95f},
                          .backdrop = Hex(0xb8d060),
                          .portraitPose = PortraitPose};

}  // namespace wl
