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

// Takes the place of the seconds that a skill's look is given: how long a condition will hold is
// not known when its effect is built, so its props must not end by themselves.
constexpr float kForever = std::numeric_limits<float>::infinity();

/// Colours the creature itself, and gives off the sprays.
void Overlay(std::string_view name, const MeshEffectDef& overlay, const Sprays& sprays) {
    // Captures by copy, because the builder runs long after this call has returned and references
    // to the arguments would no longer be valid.
    Lasting(name, [=](Object& root) {
        root.Add<MeshEffect>(overlay);
        Emit(root, sprays);
    });
}

/// Frost is put at a slowed creature's feet and above a frozen one's head, so its ice finds the ground.
void AddFrost(Object& root) {
    root.Add<MeshEffect>(MeshEffectDef{.tint = Hex(0xc0d0f0), .glow = Hex(0x203c5a), .rim = Hex(0x5088b0)});
    Emit(root, {Snowflakes(0.26f).Stream(3).OnModel().InFront().Up(0.5f)});

    Object& ice = AddProp(root, IceCluster().Scaled(0.6f).Turned({20, 0, 0}).Moved({0, 0, 0.45f}).Around(4));
    Sprout(ice, kForever);
    // Runs again as the creature moves: x and z stay as they are, while the height is put back to
    // the ground's. This is what lets one effect serve both heights at which it is attached.
    Animate(ice, [](Object& self, float) {
        self.SetPosition({self.Position().x, Field::kGroundY, self.Position().z});
    });
}

void AddDizzyStars(Object& root, const Color& color) {
    std::vector<Vec3> outline;
    // Ten points, 36 degrees apart, alternate between a far and a near distance. Point 0 is a tip
    // at 0 degrees, point 1 a notch at 36 and point 2 the next tip at 72, which makes a star with
    // five tips.
    for (int i = 0; i < 10; ++i) {
        outline.push_back(YawRotation(36.f * static_cast<float>(i)) * kForward *
                          (i % 2 == 0 ? 0.2f : 0.095f));
    }
    // The stars are moved out by 0.42 before they are repeated, the same figure as the hoop's
    // radius, so they sit on the hoop. Change both together.
    const Shape stars = Blade(outline, 0.1f, color).Moved({0, 0, 0.42f}).Around(3).Glowing(0.7f);
    Object& halo = AddProp(root, stars + Hoop({}, 0.42f, 0.025f, kWhite, 14).Glowing(), {0, -0.1f, 0});
    Spin(halo, kUp, 260);
    Sprout(halo, kForever);
}

void AddRoots(Object& root) {
    const Shape tendril = Horn({0, 0, 0.42f}, {0.2f, 0.3f, 0.45f}, {0.26f, 0.62f, 0.1f}, 0.09f, kLeaf, 4);
    Sprout(AddProp(root, tendril.Around(5).Scaled(1.3f).Graded(kLeaf, kToxic)), kForever);
}

void AddBubbleShield(Object& root) {
    root.Add<DamageShield>();
    const Shape shell = Ball({}, Vec3(0.8f), Faint(kGold, 0.12f), 10).Mottled(0.12f);
    // Needs alpha blending, as the shell's colour is only 0.12 opaque and the creature has to show
    // through it.
    Object& bubble =
        AddProp(root, shell, {}, {.rim = kWhite, .glow = 1, .transparency = Transparency::Alpha});
    Spin(bubble, kUp, 50);
    Sprout(bubble, kForever);
    // A bubble lasts 1 second and a new one comes every 0.5, so two overlap and the outline does
    // not blink out between them.
    const Spray outline = Spray(Stamp::Bubble, 1.55f, 1).Haze(Hex(0xffe880, 0.5f));
    Emit(root, {outline.Burst(1).Every(0.5f).Carried()});
}

void AddAfterImages(Object& root) {
    auto& trail = root.Add<MotionTrail>();
    trail.ValueName = "_Fade";
    // Few ghosts and brief ones: each costs as much to draw as the creature itself.
    trail.ExportSpeedDelay = 0.4f;
    trail.ValueTimeDelay = 0.06f;
    trail.ValueDetail = 0.17f;
    for (int i = 0; i < 6; ++i) {
        Object& ghost = root.AddChild("Ghost");
        // A ghost starts switched off and with no mesh, so it draws nothing until the trail puts
        // it to use.
        ghost.SetActive(false);
        ghost.Add<MeshRenderer>(nullptr, MaterialDef{.color = Hex(0x606060, 0.3f),
                                                     .emission = Hex(0x90d0d0),
                                                     .transparency = Transparency::Alpha});
        ghost.Add<MotionTrailRenderer>();
    }
}

}  // namespace

// These names, with "Effects/" in front, are the keys under which the effects are looked up, so
// their odd spellings have to stay as they are. None of these effects removes itself when its
// particles end; whoever shows one has to take it away.
void RegisterConditions() {
    Overlay("ef_qel_burn", {.glow = Hex(0x501800), .pulseRate = 3},
            {Flames(0.45f).Stream(10).OnModel().InFront(), Embers().Stream(4).OnModel()});
    Overlay("ef_qel_poison1", {.tint = Hex(0xd8d8c0), .glow = Hex(0x204800), .pulseRate = 1.5f},
            {Bubbles(0.3f, kToxic).Stream(6).OnModel().InFront(),
             Smoke(0.3f, Faint(kVenom, 0.8f)).Stream(3).OnModel().InFront()});
    // The arrows are turned half round to point down, and a negative rise moves them that way:
    // from 1.4 at 0.9 a second for 0.8 seconds, so each sinks by about 0.7. The burst of one shows
    // an arrow at once, before the stream has delivered its first.
    Overlay("ef_qel_debuff_atk", {.tint = Hex(0xc0a8d8), .rim = Hex(0x602890)},
            {Spray(Stamp::Arrow, 0.42f, 0.8f)
                 .Haze(kSpore)
                 .InFront()
                 .Angled(180)
                 .Burst(1)
                 .Stream(3)
                 .OnRing(0.3f)
                 .Raised(1.4f)
                 .Up(-0.9f)
                 .Carried()});
    // The random turn between 0 and 360 degrees keeps the flat patches from looking like the same
    // picture repeated.
    Overlay("ef_qel_debuff_Bog", {.tint = Hex(0xd8c0a0)},
            {Spray(Stamp::Smoke, 1.2f, 0.9f)
                 .Tint(Faint(kMud, 0.7f))
                 .Spreading()
                 .Flat()
                 .Angled({0, 360})
                 .Stream(3),
             Spray(Stamp::Disc, {0.08f, 0.15f}, 0.35f).Tint(kMud).Stream(8).OnModel().Falling(6)});
    Overlay("ef_qel_master_wind", {.rim = Hex(0x408070)},
            {Gusts(0.75f).Burst(1).Stream(4).Raised(0.15f).Carried(),
             Leaves().Stream(3).InBall(0.3f).Raised(0.4f).Toward(-kForward, 1.4f, 20)});

    Lasting("ef_qel_master_freezing", AddFrost);
    // Lasting passes the root alone, so a lambda supplies the colour, the one thing in which this
    // and the next effect differ.
    Lasting("ef_qel_stun", [](Object& root) { AddDizzyStars(root, kGold); });
    Lasting("ef_qel_bbuck_skill_p", [](Object& root) { AddDizzyStars(root, kIce); });
    Lasting("ef_qel_master_hold", AddRoots);
    Lasting("ef_qel_s_guard", AddBubbleShield);
    Lasting("ef_MotionTrail", AddAfterImages);
}

}  // namespace wl::Fx
