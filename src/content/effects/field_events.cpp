// What happens to the field and its armies: arrivals, promotions, the middle opening, fortresses falling.

#include "content/effects/topics.h"
#include "content/scenes/battlefield/layout.h"

namespace wl::Fx {
namespace {

Sprays Arrival(const Color& color) {
    return {Shockwave(0.9f, color), DustRing(0.75f, kWhite), Beam(1.2f, 3.2f, color),
            Twinkles(0.4f, color).Burst(7).OnRing(0.5f).Up({1, 2.5f}).Circling(200)};
}

/// Shown at the fortress's fire point, high on its keep.
Sprays FortressCracks(ETeam team) {
    return {Smoke(1.2f, kDust).Burst(8).InDisc(1).Raised(-0.8f), Debris(16, 6, kStone).InDisc(0.7f),
            Debris(10, 7, ColorsOf(team).main).InDisc(0.5f), Sparks(10, 8, kGold), Flash(3.4f, kGold)};
}

// The root is high on the keep, so a child is set straight below it at ground level for the large
// blast. The delays tell the story: cracks at once, small blasts at 0.15 and 0.35 seconds, the
// large one at 0.6 and its debris at 0.65.
void AddFortressFall(Object& root, ETeam team) {
    Object& foot = root.AddChild("Foot");
    foot.SetPosition({root.Position().x, Field::kGroundY, root.Position().z});
    Emit(root, FortressCracks(team));
    Emit(root.AddChild("Left", {-0.8f, -1, 0.5f}), Explosion(0.9f), 0.15f);
    Emit(root.AddChild("Right", {0.5f, -0.8f, -0.7f}), Explosion(0.9f), 0.35f);
    Emit(foot, Explosion(2.6f, ColorsOf(team).light), 0.6f);
    Emit(foot, {DustRing(3), Debris(26, 9, kStone).InDisc(1), Debris(14, 9, ColorsOf(team).main)}, 0.65f);
    // Added by hand because this effect is registered through Lasting, which, unlike OneShot, does
    // not clean up.
    root.Add<DestroyAfterParticles>();
}

/// Shown at the world's origin, below the ground, while the centre piece takes 0.6 s to come up.
Sprays MiddleOpens() {
    // InBox takes half sizes, so 0.5 covers the piece exactly in x, while 0.6 reaches a tenth of
    // its depth beyond each edge in z.
    const Vec3 area = Field::kCenterWallSize * Vec3(0.5f, 0, 0.6f);
    // The root is at the world's origin, so the ground's height has to be added here or the sprays
    // would start at the wrong level.
    const auto overCut = [&](const Spray& spray) {
        return spray.InBox(area).At(kUp * (Field::kGroundY + 0.3f));
    };
    // Timed around the arrival at 0.6 seconds: crumbs and dust stream from the start, the heavy
    // dust and stones burst just before it, the shockwave comes with it and the twinkles follow at
    // 0.8.
    return {
        Shockwave(4, kFlash, 0.7f).Raised(Field::kGroundY).After(0.6f),
        overCut(Debris(0, 4, kIce)).Stream(70, 1.2f),
        overCut(Smoke(0.7f, kDust)).Stream(16, 1.6f),
        overCut(Smoke(1.3f, kDust)).Burst(18).Outward({0.5f, 1.5f}).After(0.5f),
        overCut(Debris(30, 7, kStone)).After(0.58f),
        overCut(Twinkles(0.6f, kGold)).Burst(16).Up({1, 3}).After(0.8f),
    };
}

}  // namespace

void RegisterFieldEvents() {
    OneShot("ef_qel_spwan1_pu", Arrival(kSpore));
    OneShot("ef_qel_spwan1_bl", Arrival(kIce));
    OneShot("ef_qel_spwan1_re", Arrival(kFire));
    OneShot("ef_qel_spwan1_gr", Arrival(kHeal));
    OneShot("ef_lvup_001",
            {Shockwave(0.9f, kGold), Beam(1.3f, 3.5f, kGold),
             Twinkles(0.4f, kGold).Burst(8).OnRing(0.55f).Up({1, 2.5f}),
             Spray(Stamp::Arrow, 0.6f, 0.6f).Tint(kGold).InFront().Stream(7, 1.05f).Raised(0.7f).Up(2.6f)});

    OneShot("ef_qel_centerup", MiddleOpens());
    // Only the burst at the fire point; the "basedie" effects below begin with the same cracks and
    // add the blasts.
    OneShot("ef_qel_baseex_re", FortressCracks(ETeam::Red));
    OneShot("ef_qel_baseex_bl", FortressCracks(ETeam::Blue));
    Lasting("ef_qel_basedie_re", [](Object& root) { AddFortressFall(root, ETeam::Red); });
    Lasting("ef_qel_basedie_bl", [](Object& root) { AddFortressFall(root, ETeam::Blue); });
}

}  // namespace wl::Fx
