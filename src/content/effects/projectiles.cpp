// What flies with a shot. A shot may face any way, so each is a round head and a trail.

#include "content/effects/topics.h"

namespace wl::Fx {
namespace {

void Projectile(std::string_view name, float radius, const Color& color, Sprays trail) {
    const Spray tail =
        Spray(Stamp::Disc, radius * 2, 0.2f).Ramp({Pale(color), color, color}).Sizes({1, 0.2f});
    // Goes in front of the given trail to be drawn beneath it, while the heads are added last to
    // lie on top. Smaller shots need closer puffs: radius 0.1 gives 80 a second, 0.2 gives 40. The
    // radius must not be zero.
    trail.insert(trail.begin(), tail.Stream(8 / radius));
    // Each disc lives 0.1 seconds and a new one comes every 0.05, so the head never blinks out.
    // Carried keeps it on the shot, while the tail stays behind.
    trail.push_back(Spray(Stamp::Disc, radius * 2.5f, 0.1f).Tint(color).Burst(1).Every(0.05f).Carried());
    trail.push_back(
        Spray(Stamp::Disc, radius * 1.6f, 0.1f).Tint(Pale(Pale(color))).Burst(1).Every(0.05f).Carried());
    Lasting(name, [trail](Object& root) { Emit(root, trail); });
}

void CrystalShot(std::string_view name, float radius, ETeam team) {
    const TeamColors colors = ColorsOf(team);
    // The twinkles start within the head's own radius and are left behind as the shot flies on.
    Projectile(name, radius, colors.main, {Twinkles(radius * 2.4f, colors.light).Stream(14).InBall(radius)});
}

}  // namespace

void RegisterProjectiles() {
    Projectile("ef_qel_fire1", 0.1f, kFire, {});
    Projectile("ef_qel_dmk_lezra_fire", 0.15f, kFire, {Flames(0.34f).Stream(34), Embers().Stream(10)});
    Projectile("ef_scolpion_skill_t", 0.1f, kVenom, {Bubbles(0.2f, kToxic).Stream(16)});
    Projectile("ef_qel_argentavis_skill", 0.13f, kIce, {Snowflakes(0.3f).Stream(14).InBall(0.12f)});
    Projectile("ef_qel_bolton_skill_t", 0.13f, kVolt, {Arcs(0.42f, kVolt).Stream(30).InBall(0.1f)});
    Projectile(
        "ef_qel_bbuck_skill_t", 0.11f, kIce,
        {Spray(Stamp::Star, {0.18f, 0.3f}, 0.4f).Mixed({kWhite, kGold}).Popping().Tumbling().Stream(16)});

    CrystalShot("ef_qel_tower_red_fire", 0.14f, ETeam::Red);
    CrystalShot("ef_qel_tower_blue_fire", 0.14f, ETeam::Blue);
    CrystalShot("ef_basetower_fire_red", 0.2f, ETeam::Red);
    CrystalShot("ef_basetower_fire_blue", 0.2f, ETeam::Blue);
}

}  // namespace wl::Fx
