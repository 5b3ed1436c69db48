// A giant dragonfly with four wings and a long ringed tail.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

// Used by both the clips and the definition, so that the two agree on the flying height.
constexpr float kHover = 1.2f;
constexpr Color kChitin = Hex(0x2fd0b4);
constexpr Color kDarkChitin = Hex(0x1d5f68);

void BuildHead(const Part& body) {
    const Shape skull = Ball({0, 0.03f, 0.34f}, {0.17f, 0.15f, 0.16f}, kChitin);
    // The eye set on it has a radius of 0.092 against the goggle's 0.13, which leaves a gold rim.
    // Its centre is repeated in the AddEyes call and has to move with it.
    const Shape goggle = Ball({0.125f, 0.11f, 0.37f}, Vec3(0.13f), kGold);
    const Shape feeler = Spike({0.03f, 0.16f, 0.36f}, {0.1f, 0.4f, 0.46f}, 0.018f, kDarkChitin, 3);
    const Part head = body.Child("Head", {0, 0.02f, 0.22f}, skull + (goggle + feeler).Paired());
    AddEyes(head, goggle, {.near = {0.125f, 0.11f, 0.37f}, .direction = {0.4f, 0.15f, 1}, .radius = 0.092f});
    head.Child("Jaw", {0, -0.04f, 0.34f}, Ball({0, -0.07f, 0.42f}, {0.1f, 0.05f, 0.09f}, kIvory, 5));
    head.Point("FXDummy_fire", {0, -0.03f, 0.52f});
}

void BuildTail(const Part& body, const TeamColors& team) {
    // Root and tip meet here with the same radius of 0.08, so the tail has no step at the joint.
    // TailTip is a child of Tail and follows each of its turns.
    const Vec3 joint(0, -0.02f, -0.56f);
    const Shape root = Loft({{{0, 0, -0.14f}, 0.11f},
                             {{0, -0.01f, -0.3f}, 0.095f, team.main},
                             {{0, -0.02f, -0.44f}, 0.09f, kChitin},
                             {joint, 0.08f}},
                            kChitin, 6);
    const Shape tip = Loft({{joint, 0.08f, team.main},
                            {{0, 0, -0.7f}, 0.07f, kChitin},
                            {{0, 0.04f, -0.82f}, 0.065f, team.main},
                            {{0, 0.1f, -0.95f}, 0.05f}},
                           kChitin, 6);
    const Shape fork = Spike({0.02f, 0.1f, -0.93f}, {0.1f, 0.18f, -1.1f}, 0.035f, kGold, 3);
    body.Child("Tail", {0, 0, -0.16f}, root).Child("TailTip", joint, tip + fork.Paired());
}

// The model is built around the origin, with its feet down at y = -0.32, and depends on the hover
// height to clear the ground.
void Build(Rig& rig, const TeamColors& team) {
    const Shape thorax = Ball({0, 0, 0.03f}, {0.17f, 0.17f, 0.25f}, kChitin).Painted(team.main, Above(0.04f));
    // Three legs on one side, at z = 0.16, 0.05 and -0.06, which Paired then mirrors.
    const Shape legs = InsectLeg({0.06f, -0.12f, 0.16f}, {0.17f, -0.32f, 0.24f}, 0.025f, kDarkChitin)
                           .Repeated(3, {0, 0, -0.11f});
    const Part body = rig.Base().Child("Body", {}, thorax.Mottled() + legs.Paired());
    BuildHead(body);
    BuildTail(body, team);
    // Each wing starts at the very point given as its joint, so it flaps about its root.
    body.Pair("Wing", {0.08f, 0.13f, 0.1f},
              InsectWing({0.08f, 0.13f, 0.1f}, {0.88f, 0.17f, 0.3f}, 0.26f, team.main));
    body.Pair("HindWing", {0.08f, 0.12f, -0.04f},
              InsectWing({0.08f, 0.12f, -0.04f}, {0.76f, 0.1f, -0.3f}, 0.26f, team.main));
    body.Point("FXDummy_breast", {});
}

// The hind wings get an offset of 0.4 so that the two pairs do not beat in step. During the spit
// the tail swings back by 25 degrees and then through to the other side.
CreatureClips Clips() {
    const Motion whirr = Motion().Swing("Wing*", {0, 0, 18}).Swing("HindWing*", {0, 0, 18}, 0.4f);
    return FlierClips(whirr, 0.17f, Motions::Spit().Turn("Tail", Motions::Strike({-25, 0, 0}, {25, 0, 0})),
                      kHover);
}

// Head is a child of Body, so its pitch of -14 cancels the body's 14 and the face stays level. The
// two wing pairs are held at different angles to keep all four wings apart in the picture.
Motion PortraitPose() {
    return Motion()
        .Hold("Body", {14, 0, -8})
        .Hold("Head", {-14, 6, 0})
        .Hold("Wing*", {40, 10, 38})
        .Hold("HindWing*", {40, 0, 5})
        .Hold("Tail", {25, 0, 0});
}

}  // namespace

// The portrait's focus is in the model's own space, near the origin, and does not include the
// hover height.
const CreatureDef kDragonfly{.name = "dragonfly",
                             .build = Build,
                             .clips = Clips,
                             .scale = 0.9f,
                             .hover = kHover,
                             .footprint = 0.34f,
                             .portrait = {.yaw = 16, .focus = {0, 0.08f, 0.2f}, .span = 1.05f},
                             .backdrop = Hex(0xe0709a),
                             .portraitPose = PortraitPose};

}  // namespace wl
