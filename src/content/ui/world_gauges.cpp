/*
 * Builds the templates for the health gauges and damage numbers that float over battle entities.
 * RegisterWorldGauges ties each name to a builder, which receives an empty root and fills it with
 * sprites, a slider or a label. The HP and base gauges share AddBar, and each gauge ends in
 * AddGauge, which adds the controller and the follower once the visible parts exist.
 */
#include "content/ui/world_gauges.h"

#include "battle_scene/world_hud/hud_controller.h"
#include "battle_scene/world_hud/hud_follow_target.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using EHUDCompo = HUDController::EHUDCompo;
using EHUDEffect = HUDController::EHUDEffect;

constexpr const char* kDamageText = "UI/HUD/DamageText";

// Returns the controller so that a caller can tune it further; BuildDamage does, while the bars
// keep the defaults.
HUDController& AddGauge(Object& root, EHUDEffect eEffect, EHUDCompo eCompo) {
    HUDController& gauge = root.Add<HUDController>();
    gauge.m_eEffect = eEffect;
    gauge.m_eCompo = eCompo;
    root.Add<HUDFollowTarget>();
    return gauge;
}

/// `side` is the first word of the sprites' names. The frame is scaled whole, to keep its corners round.
Object& AddBar(Object& root, const std::string& side, const Vec2& at, float width, float scale) {
    Object& bar = root.AddChild("Bar", {at, 0});
    bar.SetLocalScale(Vec3(scale));
    bar.Add<Sprite>(SpriteDef{.name = side + "_Gage_Bg", .size = {width, 20}});
    // The fill is 6 smaller than the frame both ways: a frame of 80 by 20 holds a fill of 74 by
    // 14, which leaves a rim of 3 on each side when centred.
    Sprite& fill =
        bar.AddChild("Fill").Add<Sprite>(SpriteDef{.name = side + "_Gage", .size = {width - 6, 14}});
    bar.Add<Slider>(SliderDef{.fill = fill});
    return bar;
}

void BuildHPGauge(Object& root) {
    // The controller takes the first sprite for the badge, which still has to be drawn over the bar's end.
    Object& badge = root.AddChild("Level", {-36, 10, 0});
    badge.Add<Sprite>(SpriteDef{.name = "None", .size = {26, 30}});
    badge.Add<SortOrder>(1);
    root.Add<SortOrder>();
    AddBar(root, "White", {0, 10}, 80, 0.72f);
    AddGauge(root, EHUDEffect::Fixed, EHUDCompo::SliderAndSprite);
}

void BuildBaseGauge(Object& root, const std::string& side) {
    constexpr float kWidth = 136;
    Object& bar = AddBar(root, side, {0, 12}, kWidth, 1.25f);
    // As a child of the bar, the emblem takes on its scale of 1.25: x is -68 - 6 = -74, which
    // becomes -92.5 in the root's units, and the size of 40 becomes 50.
    bar.AddChild("Emblem", {-kWidth / 2 - 6, 3, 0})
        .Add<Sprite>(SpriteDef{.name = "In_Tower_Icon_" + side, .size = {40, 40}});
    AddGauge(root, EHUDEffect::Fixed, EHUDCompo::Slider);
}

void BuildDamageText(Object& root) {
    root.Add<Label>(LabelDef{.color = Hex(0xffe27a), .fontSize = 34, .bold = true, .outline = 3});
}

void BuildDamage(Object& root) {
    Instantiate(kDamageText, {.parent = &root});
    HUDController& numbers = AddGauge(root, EHUDEffect::Queueing, EHUDCompo::Text);
    numbers.m_nMaxComponents = 6;
    // Offset and alpha both end at 0.9, so a number has faded out just as it reaches its full
    // height; change the two together. The scale overshoots to 1.3 and is back at 1 by 0.25,
    // before fading starts at 0.5.
    numbers.m_acOffset = {{0, 20}, {0.9f, 90}};
    numbers.m_acAlpha = {{0.5f, 1}, {0.9f, 0}};
    numbers.m_acScale = {{0, 0.5f}, {0.1f, 1.3f}, {0.25f, 1}};
}

}  // namespace

void RegisterWorldGauges() {
    Templates::Register("UI/HUD/HPGauge", BuildHPGauge);
    Templates::Register("UI/HUD/BaseGaugeRed", [](Object& root) { BuildBaseGauge(root, "Red"); });
    Templates::Register("UI/HUD/BaseGaugeBlue", [](Object& root) { BuildBaseGauge(root, "Blue"); });
    Templates::Register("UI/HUD/Damage", BuildDamage);
    // BuildDamage instantiates this template by name, so it has to be registered before any damage
    // template is built.
    Templates::Register(kDamageText, BuildDamageText);
}

}  // namespace wl
