// A small pangolin with scales like a pinecone, who fights by somersault.

#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"

namespace wl {
namespace {

using namespace Palette;

constexpr Color kSkin = Hex(0xf2c9a0);
constexpr Color kScale = Hex(0xd2a058);

/// Scales that fan over the back at one place along the spine.
Shape ScaleRow(const Vec3& spine, float radius, int count, const Color& color) {
    // Half the width of one scale. It shrinks as count grows, so that neighbours just overlap:
    // with radius 0.24 and count 5 a scale is about 0.2 wide, while the step to the next one spans
    // about 0.18.
    const float width = radius * 2.1f / static_cast<float>(count);
    // Modelled at the top of a ring round the z axis, with the rear tip raised by 0.09. The shade
    // goes from 0.66 at the front (z 0.13) to 1.3 at the tip (z -0.19). It reads z before the row
    // is moved, so the rows all shade alike.
    const Shape scale = Blade({{0, radius * 0.85f, 0.13f},
                               {width, radius, -0.03f},
                               {0, radius + 0.09f, -0.19f},
                               {-width, radius, -0.03f}},
                              0.06f, color)
                            .Blended([&](Vec3 at) { return Shaded(color, 0.92f - at.z * 2); });
    Shape row;
    for (int i = 0; i < count; ++i) {
        // The fan is centred on the spine: count 5 gives -86, -43, 0, 43 and 86 degrees, count 2
        // gives -53.75 and 53.75. The turn is about the origin, so the move to the spine must come
        // after it.
        row += scale.Turned(
            {0, 0, 215.f / static_cast<float>(count) * (static_cast<float>(2 * i + 1 - count) / 2)});
    }
    return row.Moved(spine);
}

void BuildHead(const Part& body, const TeamColors& team) {
    const Shape skull = Loft({{{0, 0.42f, 0.2f}, 0.12f},
                              {{0, 0.42f, 0.33f}, 0.17f},
                              {{0, 0.39f, 0.46f}, 0.115f},
                              {{0, 0.33f, 0.66f}, 0.035f}},
                             kSkin, 7);
    const Shape nose = Ball({0, 0.335f, 0.67f}, Vec3(0.04f), kInk, 5);
    const Part head =
        body.Child("Head", {0, 0.4f, 0.22f}, skull + nose + ScaleRow({0, 0.44f, 0.32f}, 0.15f, 3, team.main));
    AddEyes(head, skull, {.near = {0.09f, 0.44f, 0.46f}, .direction = {0.8f, 0.35f, 0.8f}, .radius = 0.055f});
    head.Point("FXDummy_fire", {0, 0.33f, 0.7f});
}

void Build(Rig& rig, const TeamColors& team) {
    // Rows stand at most 0.13 apart along z and each scale is 0.32 long, so every row laps over
    // the one behind it.
    const Shape coat =
        ScaleRow({0, 0.38f, 0.16f}, 0.24f, 5, kScale) + ScaleRow({0, 0.39f, 0.03f}, 0.28f, 6, team.main) +
        ScaleRow({0, 0.37f, -0.1f}, 0.27f, 5, team.main) + ScaleRow({0, 0.33f, -0.22f}, 0.22f, 4, kScale);
    // The paint goes on before the coat is added, so it darkens the back between the scales and
    // leaves the scales' own colours alone.
    const Part body = rig.Base().Child(
        "Body", {0, 0.36f, 0},
        Ball({0, 0.36f, 0}, {0.24f, 0.24f, 0.32f}, kSkin).Painted(Shaded(kScale, 0.6f), Above(0.36f)) + coat);
    BuildHead(body, team);
    const Shape tail = Spike({0, 0.3f, -0.22f}, {0, 0.14f, -0.82f}, 0.16f, Shaded(kScale, 0.7f), 5) +
                       ScaleRow({0, 0.27f, -0.37f}, 0.15f, 3, kScale) +
                       ScaleRow({0, 0.22f, -0.51f}, 0.1f, 3, kScale) +
                       ScaleRow({0, 0.17f, -0.65f}, 0.06f, 2, kScale);
    body.Child("Tail", {0, 0.3f, -0.25f}, tail);
    // Arms and legs both hang from Body, so that they go round with it in the somersault.
    body.Pair("Arm", {0.15f, 0.24f, 0.17f}, PawedLeg({0.15f, 0.26f, 0.17f}, 0.06f, kSkin, kIvory));
    body.Pair("Leg", {0.16f, 0.24f, -0.13f}, PawedLeg({0.16f, 0.26f, -0.13f}, 0.07f, kSkin, kIvory));
    body.Point("FXDummy_breast", {0, 0.4f, 0});
}

/// Curls up and rolls over, so that the tail comes down on the enemy.
Motion Somersault() {
    // Base carries the hop and Body the roll, so the roll does not bend the path. The roll ends on
    // 360, which looks the same as the rest pose; a last key of 0 would unroll the body again.
    return Motion()
        .Turn("Body", {{0, {}}, {0.2f, {-20, 0, 0}}, {0.8f, {360, 0, 0}}})
        .Move("Base", {{0.15f, {}}, {0.5f, {0, 0.22f, 0.3f}}, {0.8f, {0, 0, 0.1f}}, {1, {}}})
        .Turn("Head", Motions::Strike({55, 0, 0}, {70, 0, 0}))
        .Turn("Tail", Motions::Strike({-30, 0, 0}, {-60, 0, 0}))
        .Event(Motions::kImpact, "atk");
}

CreatureClips Clips() {
    return {.move = Motions::Trot().Loop(0.45f),
            .attack = Somersault().Once(0.75f),
            .die = Motions::Capsize(0.68f).Once(0.8f)};
}

// Head hangs from Body, so its 10 degrees of pitch take back most of the -14 and leave the face
// tilted up by about 4.
Motion PortraitPose() { return Motion().Hold("Body", {-14, 0, 0}).Hold("Head", {10, 14, 0}); }

}  // namespace

const CreatureDef kPangolin{.name = "pangolin",
                            .build = Build,
                            .clips = Clips,

                            .footprint = 0.34f,
                            .portrait = {.yaw = 36, .focus = {0, 0.42f, 0.28f}, .span = 0.85f},
                            .backdrop = Hex(0x9a62c8),
                            .portraitPose = PortraitPose};

}  // namespace wl
