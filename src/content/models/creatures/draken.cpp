// A wingless dragon on two legs, with embers glowing in its belly.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kHide = Hex(0x5d4a6e);
constexpr Color kDarkHide = Hex(0x40334e);
constexpr Color kEmber = Hex(0xffab38);

// The tip rises by the full size and leans back by 0.6 of it: a plate of size 0.25 at (0, 0.92, 0)
// ends at (0, 1.17, -0.15).
Shape Plate(const Vec3& base, float size, const TeamColors& team) {
    return Loft({{base, {size * 0.5f, size * 0.62f}}, {base + Vec3(0, 1, -0.6f) * size, 0.f}}, team.main, 4);
}

// Skull and snout come first because the eyes and nostrils are placed on their surfaces. Parts
// modelled on one side only, such as the horn and fang, go through Paired, while the crest plate
// on the midline must stay out of it.
void BuildHead(const Part& body, const TeamColors& team) {
    const Shape skull = Ball({0, 1.08f, 0.26f}, {0.25f, 0.22f, 0.25f}, kHide).Mottled();
    const Shape snout = Loft({{{0, 1.04f, 0.36f}, {0.2f, 0.12f}},
                              {{0, 1.04f, 0.64f}, {0.17f, 0.1f}},
                              {{0, 1.03f, 0.7f}, {0.11f, 0.06f}}},
                             kHide, 6);
    const Shape nostril = Spot(snout, {0.07f, 1.1f, 0.64f}, {0.2f, 1, 0.7f}, 0.032f, kEmber).Glowing();
    const Shape fang = Spike({0.11f, 0.99f, 0.6f}, {0.115f, 0.88f, 0.61f}, 0.03f, kIvory, 3);
    const Shape horn =
        Horn({0.13f, 1.22f, 0.2f}, {0.27f, 1.34f, 0.08f}, {0.26f, 1.55f, 0.02f}, 0.075f, kIvory, 4);
    const Part head = body.Child(
        "Head", {0, 0.92f, 0.16f},
        skull + snout.Mottled() + (nostril + fang + horn).Paired() + Plate({0, 1.25f, 0.22f}, 0.2f, team));
    // The near point need not lie exactly on the skull: this one is at about 95 percent of the way
    // from the centre to the surface.
    AddEyes(head, skull,
            {.near = {0.135f, 1.18f, 0.42f},
             .direction = {0.6f, 0.3f, 1},
             .white = Hex(0xffe26a),
             .brow = kDarkHide,
             .frown = 24});
    // The glow makes the lower jaw look lit from inside when the mouth opens, as in the portrait.
    const Shape chin =
        Loft({{{0, 0.92f, 0.26f}, {0.17f, 0.08f}}, {{0, 0.91f, 0.62f}, {0.12f, 0.045f}}}, kEmber, 6);
    head.Child("Jaw", {0, 0.95f, 0.28f}, chin.Glowing(0.4f));
    head.Point("FXDummy_fire", {0, 0.96f, 0.7f});
}

// The tip's rod starts 0.06 ahead of the joint and a little below it, inside the end of the first
// rod and with the same radius of 0.13. The overlap keeps a gap from opening when the tail bends.
void BuildTail(const Part& body, const TeamColors& team) {
    const Vec3 joint(0, 0.34f, -0.6f);
    const Vec3 end(0, 0.5f, -0.92f);
    body.Child("Tail", {0, 0.44f, -0.26f},
               Rod({0, 0.48f, -0.2f}, joint, 0.22f, 0.13f, kHide).Mottled() +
                   Plate({0, 0.53f, -0.44f}, 0.22f, team))
        .Child("TailTip", joint,
               Rod(joint + Vec3(0, -0.02f, 0.06f), end, 0.13f, 0.04f, kHide) +
                   Plate({0, 0.45f, -0.68f}, 0.16f, team) +
                   Flame(end - kUp * 0.06f, end + Vec3(0, 0.36f, -0.08f), 0.12f));
}

void Build(Rig& rig, const TeamColors& team) {
    // The team colour covers only the upper back: a point must be above 0.5 and behind z = 0.02,
    // which leaves chest and hips in the hide colour.
    const Shape trunk = Loft({{{0, 0.24f, -0.1f}, 0.18f},
                              {{0, 0.44f, -0.06f}, 0.33f},
                              {{0, 0.7f, 0.04f}, 0.27f},
                              {{0, 0.98f, 0.18f}, 0.16f}},
                             kHide)
                            .Painted(team.main, [](Vec3 at) { return at.y > 0.5f && at.z < 0.02f; })
                            .Mottled();
    // Reaches z = 0.33, while the trunk's front at this height is at about 0.28, so the belly
    // stands out from the hide. Moved back by more than that, it would vanish inside the trunk.
    const Shape belly = Ball({0, 0.53f, 0.14f}, {0.22f, 0.28f, 0.19f}, kEmber, 6)
                            .Graded(Hex(0xff7a2a), Hex(0xffd75a))
                            .Glowing(0.6f);
    // The crest is spread over several parts so that it bends with them. Its plates grow from 0.2
    // on the head to 0.25 and 0.28 on the back, then shrink to 0.22 and 0.16 along the tail.
    const Part body = rig.Base().Child(
        "Body", {0, 0.42f, -0.05f},
        trunk + belly + Plate({0, 0.92f, 0}, 0.25f, team) + Plate({0, 0.72f, -0.2f}, 0.28f, team));
    BuildHead(body, team);
    BuildTail(body, team);
    body.Pair("Arm", {0.22f, 0.72f, 0.14f},
              Rod({0.2f, 0.74f, 0.12f}, {0.29f, 0.62f, 0.34f}, 0.07f, 0.055f, kHide, 4) +
                  Claws({0.29f, 0.63f, 0.33f}, {0.29f, 0.54f, 0.42f}, 0.022f));
    body.Point("FXDummy_breast", {0, 0.65f, 0.1f});
    // The claws end at y = 0, level with the ground.
    rig.Base().Pair("Leg", {0.26f, 0.42f, -0.06f},
                    PawedLeg({0.26f, 0.46f, -0.06f}, 0.135f, kHide, kDarkHide) +
                        Claws({0.26f, 0.05f, 0.1f}, {0.26f, 0, 0.25f}, 0.04f));
}

// While walking, the body leans 10 degrees forward and the head turns back by 12, so the gaze
// stays nearly level. The attack has no turns of its own and uses the shared spit as it is.
CreatureClips Clips() {
    return {.move = Motions::Walk().Hold("Body", {10, 0, 0}).Hold("Head", {-12, 0, 0}).Loop(0.62f),
            .attack = Motions::Spit().Once(0.75f),
            .die = Motions::Collapse(0.34f).Once(0.8f)};
}

Motion PortraitPose() { return Motion().Hold("Head", {-6, 0, 0}).Hold("Jaw", {26, 0, 0}); }

}  // namespace

// Scale and footprint are not named here, so they keep the defaults of CreatureDef.
const CreatureDef kDraken{.name = "draken",
                          .build = Build,
                          .clips = Clips,
                          .portrait = {.yaw = 36, .pitch = 8, .focus = {0, 0.98f, 0.28f}, .span = 1.1f},
                          .backdrop = Hex(0xe0662a),
                          .portraitPose = PortraitPose};

}  // namespace wl
