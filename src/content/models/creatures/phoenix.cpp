// A firebird with a crest of flames and long tail plumes.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

// Shared by the clips and the definition below, which have to agree on the height. The model
// itself is built round the origin, not up from the ground, with the talons reaching down to y
// -0.32.
constexpr float kHover = 1.25f;
constexpr Color kFire = Hex(0xff8f1f);
constexpr Color kBlaze = Hex(0xffe25a);

void BuildHead(const Part& body) {
    const Shape neck = Rod({0, 0.02f, 0.16f}, {0, 0.34f, 0.34f}, 0.14f, 0.085f, kFire).Graded(kBlaze, kFire);
    const Shape skull = Ball({0, 0.4f, 0.37f}, {0.155f, 0.15f, 0.165f}, Hex(0xff7420)).Mottled();
    const Shape beak = Horn({0, 0.39f, 0.49f}, {0, 0.385f, 0.61f}, {0, 0.32f, 0.7f}, 0.07f, kIvory, 4);
    // Only the neck and skull glow; the beak is added after the glow and stays plain ivory.
    const Part head = body.Child("Head", {0, 0.1f, 0.2f}, (neck + skull).Glowing(0.3f) + beak);
    const Vec3 crown(0, 0.48f, 0.37f);
    // The flames all start at crown, which is also the pivot, so when Clips swells the crest it
    // grows from its root and does not slide off the skull.
    head.Child("Crest", crown,
               Flame(crown, {0, 0.84f, 0.38f}, 0.07f) + Flame(crown, {0, 0.84f, 0.14f}, 0.08f) +
                   Flame(crown, {0, 0.62f, 0.02f}, 0.07f));
    AddEyes(head, skull,
            {.near = {0.09f, 0.43f, 0.47f},
             .direction = {0.8f, 0.15f, 0.9f},
             .radius = 0.056f,
             .brow = Hex(0xa83a14),
             .frown = 18});
    head.Child("Jaw", {0, 0.34f, 0.46f}, Spike({0, 0.335f, 0.46f}, {0, 0.31f, 0.63f}, 0.045f, kGold));
    head.Point("FXDummy_fire", {0, 0.34f, 0.7f});
}

/// A long quill with an eye of the side's colour.
Shape Plume(const Vec3& base, const Vec3& tip, const TeamColors& team) {
    // The three feathers overlap along the line from base to tip: the quill covers 0 to 0.75, the
    // blaze 0.55 to 1 and the team patch 0.62 to 0.92. The lift keeps the patch above the blaze;
    // at the same height the two surfaces would flicker through each other.
    const Vec3 lift = kUp * 0.03f;
    return Feather(base, Lerp(base, tip, 0.75f), 0.11f, kFire).Glowing(0.5f) +
           Feather(Lerp(base, tip, 0.55f), tip, 0.23f, kBlaze).Glowing(0.6f) +
           Feather(Lerp(base, tip, 0.62f) + lift, Lerp(base, tip, 0.92f) + lift, 0.15f, team.main);
}

Shape Wing(const Vec3& shoulder, const TeamColors& team) {
    // Ordered from the leading edge to the trailing one, with the feathers growing shorter towards
    // the body.
    const std::vector<Vec3> tips{{1.02f, 0.3f, 0.22f},
                                 {1.04f, 0.22f, -0.06f},
                                 {0.86f, 0.15f, -0.28f},
                                 {0.62f, 0.1f, -0.4f},
                                 {0.36f, 0.06f, -0.4f}};
    // Colour depends on the distance from the shoulder, up to 0.45 pure kFire and from 0.9 pure
    // kBlaze. The first tip is about 0.95 away and turns fully to kBlaze; the last is about 0.57
    // away and gets only some 16 percent of it.
    const auto heat = [&](Vec3 at) {
        return Lerp(kFire, kBlaze, glm::smoothstep(0.45f, 0.9f, Distance(at, shoulder)));
    };
    Shape wing;
    for (const Vec3& tip : tips) {
        wing += Feather(shoulder, tip, 0.22f, kFire).Blended(heat).Glowing(0.6f);
        // A shorter feather in the team colour covers the inner 60 percent of each long one,
        // raised a little so that it lies on top.
        wing += Feather(shoulder + kUp * 0.03f, Lerp(shoulder, tip, 0.6f) + kUp * 0.04f, 0.2f, team.main)
                    .Mottled();
    }
    return wing;
}

void Build(Rig& rig, const TeamColors& team) {
    const Shape trunk = Ball({}, {0.19f, 0.19f, 0.3f}, kFire).Graded(kBlaze, kFire).Glowing(0.4f);
    const Shape talon = Claws({0.08f, -0.15f, -0.04f}, {0.08f, -0.32f, -0.08f}, 0.022f);
    const Part body = rig.Base().Child(
        "Body", {}, trunk + talon.Paired() + Collar({0, 0.17f, 0.245f}, 0.13f, 0.05f, 30, team.main));
    BuildHead(body);
    const Vec3 shoulder(0.1f, 0.1f, 0.1f);
    // One point serves as pivot and as root of the feathers, so the wing beats without coming away
    // from the body.
    body.Pair("Wing", shoulder, Wing(shoulder, team));
    const Vec3 rump(0, 0.02f, -0.22f);
    // Paired applies to the second plume alone, which makes three in all. The first lies on the
    // middle line, where a mirrored copy would fall on top of it.
    body.Child("Tail", rump,
               Plume(rump, {0, 0.02f, -1.3f}, team) + Plume(rump, {0.36f, -0.08f, -1.1f}, team).Paired());
    body.Point("FXDummy_breast", {});
}

CreatureClips Clips() {
    return FlierClips(Motions::Flap().Swell("Crest", {0, 0.15f, 0.1f}, 0, 2), 0.6f, Motions::Spit(), kHover);
}

Motion PortraitPose() {
    // The wide pitch on Tail raises the plumes, which trail along -z at rest, so that they stand
    // up behind the bird.
    return Motion().Hold("Head", {-4, -14, 0}).Hold("Wing*", {58, 22, -14}).Hold("Tail", {62, 0, 14});
}

}  // namespace

const CreatureDef kPhoenix{.name = "phoenix",
                           .build = Build,
                           .clips = Clips,
                           .hover = kHover,
                           .footprint = 0.45f,
                           .portrait = {.yaw = 16, .pitch = 10, .focus = {0, 0.34f, 0.2f}, .span = 1.2f},
                           .backdrop = Hex(0x8a1f34),
                           .portraitPose = PortraitPose};

}  // namespace wl
