// What shows on a creature for as long as a condition holds.

#include <limits>

#include "battle/fields/damage_shield.h"
#include "battle_scene/world_hud/motion_trail.h"
#include "content/effects/topics.h"
#include "content/scenes/battlefield/layout.h"
#include "engine/render/mesh_effect.h"
#include "engine/render/mesh_renderer.h"

namespace wl::Fx {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

/// Colours the creature itself, and gives off the sprays.
void Overlay(std::string_view name, const MeshEffectDef& overlay, const Sprays& sprays) {
    Lasting(name, [=](Object& root) {
        root.Add<MeshEffect>(overlay);
        Emit(root, sprays);
    });
}

/// Frost is put at a slowed creature's feet and above a frozen one's head, so its ice finds the ground.
void AddFrost(Object& root) {
    root.Add<MeshEffect>(MeshEffectDef{.tint = Hex(0x8cb4e6), .glow = Hex(0x24506e), .rim = Hex(0x8cc8ff)});
    Emit(root, {Snowflakes(0.26f).Stream(5).OnModel().Up(0.5f)});

    Object& ice = AddProp(root, IceCluster().Scaled(0.6f).Turned({20, 0, 0}).Moved({0, 0, 0.36f}).Around(4));
    Sprout(ice, kForever);
    Animate(ice, [](Object& self, float) {
        self.SetPosition({self.Position().x, Field::kGroundY, self.Position().z});
    });
}

void AddDizzyStars(Object& root, const Color& color) {
    std::vector<Vec3> outline;
    for (int i = 0; i < 10; ++i) {
        outline.push_back(YawRotation(36.f * static_cast<float>(i)) * kForward *
                          (i % 2 == 0 ? 0.17f : 0.08f));
    }
    const Shape stars = Blade(outline, 0.1f, color).Moved({0, 0, 0.34f}).Around(3).Glowing(0.7f);
    Object& halo = AddProp(root, stars + Hoop({}, 0.34f, 0.025f, kWhite, 14).Glowing(), {0, -0.1f, 0});
    Spin(halo, kUp, 260);
    Sprout(halo, kForever);
}

void AddRoots(Object& root) {
    const Shape tendril = Horn({0, 0, 0.42f}, {0.2f, 0.3f, 0.45f}, {0.26f, 0.62f, 0.1f}, 0.09f, kLeaf, 4);
    Sprout(AddProp(root, tendril.Around(5).Graded(kMud, kLeaf)), kForever);
}

void AddBubbleShield(Object& root) {
    root.Add<DamageShield>();
    const Shape shell = Ball({}, Vec3(0.75f), Faint(kGold, 0.3f), 12).Mottled(0.12f);
    Object& bubble =
        AddProp(root, shell, {}, {.rim = kWhite, .glow = 1, .transparency = Transparency::Alpha});
    Spin(bubble, kUp, 50);
    Sprout(bubble, kForever);
    Emit(root, {Spray(Stamp::Bubble, 1.5f, 1).Haze(Faint(kGold, 0.8f)).Burst(1).Every(0.5f).Carried()});
}

void AddAfterImages(Object& root) {
    auto& trail = root.Add<MotionTrail>();
    trail.ValueName = "_Fade";
    // Few ghosts and brief ones: each costs as much to draw as the creature itself.
    trail.ExportSpeedDelay = 0.2f;
    trail.ValueTimeDelay = 0.06f;
    trail.ValueDetail = 0.16f;
    for (int i = 0; i < 8; ++i) {
        Object& ghost = root.AddChild("Ghost");
        ghost.SetActive(false);
        ghost.Add<MeshRenderer>(nullptr, MaterialDef{.color = Hex(0x203030, 0.3f),
                                                     .emission = Hex(0x60a0c0),
                                                     .transparency = Transparency::Additive});
        ghost.Add<MotionTrailRenderer>();
    }
}

}  // namespace

void RegisterConditions() {
    Overlay("ef_qel_burn", {.tint = Hex(0xffc8a0), .glow = Hex(0x602000), .pulseRate = 3},
            {Flames(0.34f).Stream(16).OnModel(), Embers().Stream(4).OnModel()});
    Overlay(
        "ef_qel_poison1", {.tint = Hex(0xb890e0), .glow = Hex(0x300848), .pulseRate = 1.5f},
        {Bubbles(0.24f, kToxic).Stream(7).OnModel(), Smoke(0.3f, Faint(kVenom, 0.7f)).Stream(4).OnModel()});
    Overlay("ef_qel_debuff_atk", {.tint = Hex(0xc0a8d8), .rim = Hex(0x602890)},
            {Spray(Stamp::Arrow, 0.34f, 0.8f)
                 .Haze(kSpore)
                 .Angled(180)
                 .Burst(1)
                 .Stream(3)
                 .OnRing(0.3f)
                 .Raised(1.4f)
                 .Up(-0.9f)
                 .Carried()});
    Overlay("ef_qel_debuff_Bog", {.tint = Hex(0xb89c78)},
            {Spray(Stamp::Smoke, 0.7f, 0.9f)
                 .Tint(Faint(kMud, 0.7f))
                 .Spreading()
                 .Flat()
                 .Angled({0, 360})
                 .Stream(3),
             Spray(Stamp::Disc, {0.08f, 0.15f}, 0.35f).Tint(kMud).Stream(8).OnModel().Falling(6)});
    Overlay("ef_qel_master_wind", {.rim = Hex(0x408070)},
            {Gusts(0.55f).Burst(1).Stream(4).Raised(0.15f).Carried(),
             Leaves().Stream(3).InBall(0.3f).Raised(0.4f).Toward(-kForward, 1.4f, 20)});

    Lasting("ef_qel_master_freezing", AddFrost);
    Lasting("ef_qel_stun", [](Object& root) { AddDizzyStars(root, kGold); });
    Lasting("ef_qel_bbuck_skill_p", [](Object& root) { AddDizzyStars(root, kIce); });
    Lasting("ef_qel_master_hold", AddRoots);
    Lasting("ef_qel_s_guard", AddBubbleShield);
    Lasting("ef_MotionTrail", AddAfterImages);
}

}  // namespace wl::Fx
