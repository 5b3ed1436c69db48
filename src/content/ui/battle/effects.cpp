/*
 * Builds two short-lived UI effects, a level-up burst and a wide shower of sparks for messages.
 * Both begin with BeginEffect, which puts the fade and the removal on the root and returns the
 * timing that the moving parts share, so motion and fade end together.
 */
#include "battle/fields/auto_destroy.h"
#include "content/ui/battle/hud_parts.h"
#include "engine/ui/tween.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using namespace Theme;

/// Fades the whole effect out over its life, above the pages.
TweenDef BeginEffect(Object& root, float seconds) {
    constexpr int kAbovePages = 1;
    root.Add<SortOrder>(kAbovePages);
    // The object outlives its tweens by a fifth, so they can finish before it goes: a life of 0.7
    // is removed at 0.84.
    root.Add<AutoDestroy>(seconds * 1.2f);
    root.Add<AlphaTween>(1.f, 0.f, TweenDef{.seconds = seconds, .easing = Easing::In});
    return {.seconds = seconds, .easing = Easing::Out};
}

/// Sparks that fly from the middle to an ellipse.
void AddSparks(Object& root, int count, const Vec2& reach, const TweenDef& flight) {
    for (int i = 0; i < count; ++i) {
        // Turns the upward direction by equal steps, 36 degrees for ten sparks. A count of zero
        // never enters the loop, so the division is not reached.
        const Vec3 direction =
            AngleAxis(360.f * static_cast<float>(i) / static_cast<float>(count), kForward) * kUp;
        // Odd sparks fly only 0.8 of the way and are smaller and white. With ten sparks and a
        // reach of {150, 170}, spark 5 points straight down, ends at y -136 and starts at 0.4 of
        // that, -54.4.
        const Vec3 end = direction * Vec3(reach, 0) * (i % 2 ? 0.8f : 1.f);
        Sprite& spark = AddIcon(root, "Spark", {.size = Vec2(i % 2 ? 40 : 60)}, "Sparkle");
        spark.SetColor(i % 2 ? kWhite : kGold);
        spark.Obj().Add<PositionTween>(end * 0.4f, end, flight);
    }
}

void BuildLevelUp(Object& root) {
    const TweenDef burst = BeginEffect(root, 0.7f);
    AddIcon(root, "Glow", {.size = {300, 300}}, "Glow").SetColor(kGold);
    Sprite& ring = AddIcon(root, "Ring", {.size = {260, 260}}, "Ring");
    ring.SetColor(kGold);
    ring.Obj().Add<ScaleTween>(Vec3(0.4f), Vec3(1), burst);
    AddSparks(root, 10, {150, 170}, burst);
    Sprite& arrow = AddIcon(root, "Arrow", {.size = {110, 110}}, "Icon_Up");
    arrow.SetColor(kGreen);
    arrow.Obj().Add<PositionTween>(Vec3(0), Vec3(0, 130, 0), burst);
}

void BuildMessageBurst(Object& root) {
    const TweenDef burst = BeginEffect(root, 1);
    // The sparks get a group of their own at the announcement's place, since their paths are
    // measured from their parent's origin.
    AddSparks(AddGroup(root, "Sparks", HudParts::kAnnouncementAt), 22, {720, 190}, burst);
}

}  // namespace

void HudParts::RegisterEffects() {
    Templates::Register("Effects/ef_qel_ui_levelup_unit", BuildLevelUp);
    Templates::Register("Effects/ef_qel_ui_redwin", BuildMessageBurst);
}

}  // namespace wl
