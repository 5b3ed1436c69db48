// Blows, splashes and the special moves of units.

#include "content/effects/topics.h"

namespace wl::Fx {
namespace {

// How far the moves reach; the unit table has the same figures.
constexpr float kSlamRadius = 1.2f;
// These figures only shape what is drawn. If a reach changes in the unit table, change it here
// too, or the picture will no longer match the blow.
constexpr float kBlazeRadius = 1;
constexpr float kBoltRadius = 1.1f;
constexpr float kTauntRadius = 3;
constexpr float kBloomRadius = 2.5f;
constexpr float kMineRadius = 2;

// The angle may be a range, which turns each slash at random, or a single number, which fixes it.
// The hits use the first and the termite's crossed cuts the second.
Spray Slash(float size, Between angle, const Color& color) {
    return Spray(Stamp::Slash, size, 0.22f)
        .Ramp({kWhite, color})
        .Spreading()
        .Angled(angle)
        .InFront()
        .Burst(1);
}

// Slowing brakes the stars soon after they fly out, so they stay close to the blow.
Spray Stars(int count, float speed) {
    const Spray stars = Spray(Stamp::Star, {0.2f, 0.3f}, {0.3f, 0.45f}).Tint(kGold).Popping().Tumbling();
    return stars.InFront().Burst(count).Outward(speed).Slowing(5);
}

// Four arcs show at once and the stream adds about 16 more, 36 a second for 0.45 seconds. Both
// electric hits take their ring from kBoltRadius, so they can only differ in colour.
Sprays ElectricBurst(const Color& color) {
    return {Shockwave(kBoltRadius, color, 0.35f), Arcs(0.7f, color).Burst(4).Stream(36, 0.45f).InDisc(0.7f),
            Sparks(8, 5, color), Flash(1.8f, color)};
}

void RegisterHits() {
    OneShot("ef_qel_hit1", {Sparks(5, 5, kGold), Flash(1.35f, kFlash)});
    OneShot("ef_qel_hit2", {Sparks(3, 4.5f, kFire), Slash(1.25f, {0, 360}, kFlash)});
    OneShot("ef_qel_hit3", {Stars(3, 4.5f), Flash(1.1f, kFlash)});
    OneShot("ef_qel_tornado", {Gusts(0.8f).Stream(24, 0.9f).Raised(-0.3f).Up(2),
                               Leaves().Burst(5).OnRing(0.45f).Up({1, 2}).Circling(600)});
}

void RegisterSplashes() {
    OneShot("ef_qel_scroco_skill", {DustRing(0.7f), Debris(6, 4, kMud).At({0, 0, 0.6f})});
    // The cracks reach 0.8 of the slam, 0.96 of 1.2, so the shockwave runs out past them and marks
    // the true edge.
    OneShot("ef_qel_scroco_skill_ex", {Cracks(kSlamRadius * 0.8f, 1), Shockwave(kSlamRadius, kSnow),
                                       Debris(14, 5, kIce).InDisc(0.5f).Streaking()});
    OneShot("ef_qel_tider_skill_ex",
            {Shockwave(kBlazeRadius, kFire), Flames(0.55f).Burst(12).OnRing(0.7f).Raised(0.2f),
             Embers().Burst(8).InDisc(0.7f), Slash(1.3f, {-60, 60}, kFire).Raised(0.4f)});
    OneShot("ef_dmk_bolton_fire_ex", ElectricBurst(kVolt));
    OneShot("ef_dmk_wlizard_hit_ex", ElectricBurst(kSpore));
    OneShot("ef_qel_rollingstone_hit", {DustRing(1.2f), Smoke(0.9f, kDust).Burst(4).InBall(0.5f).Raised(0.5f),
                                        Debris(18, 6, kStone).InBall(0.5f).Raised(0.6f)});
    // Kept in a variable so that green debris can be added to the common explosion. OneShot's
    // builder copies the list, so the local may go when this function ends.
    Sprays mine = Explosion(kMineRadius);
    mine.push_back(Debris(16, 7, Hex(0x9ac33c)));
    OneShot("ef_qel_mine_Ex", mine);
}

void RegisterSpecialMoves() {
    // The smoke is not carried along and so stays behind as a track, while the slash is carried
    // and keeps up with the runner.
    OneShot(
        "ef_qel_m_tapir_dash",
        {Smoke(0.55f, kDust).Stream(22, 2.6f).InDisc(0.25f),
         Spray(Stamp::Slash, 1.3f, 0.2f).Haze(kFlash).Flat().Stream(12, 1.7f).At({0, 0.5f, 0.3f}).Carried()});
    OneShot("ef_qel_sylvan_skill_ex", {DustRing(1.3f), Debris(10, 5, kStone).Raised(0.6f),
                                       Stars(7, 6).Raised(0.9f), Flash(2.6f, kGold).Raised(0.9f)});
    // A spray's size is its full width, hence twice the radius: 6 for a reach of 3.
    const Spray drumbeat =
        Spray(Stamp::Ring, kTauntRadius * 2, 0.6f).Tint(Faint(kFire, 0.7f)).Spreading().Flat().Burst(1);
    // After returns a changed copy and leaves drumbeat as it was, so one definition serves three
    // beats. Each lasts 0.6 seconds and they start 0.28 apart, so the rings overlap.
    OneShot("ef_qel_orang_skill", {drumbeat, drumbeat.After(0.28f), drumbeat.After(0.56f), DustRing(0.9f),
                                   Sparks(8, 4, kEmber).Raised(1.1f)});
    // Two cuts at 50 and -50 degrees, a tenth of a second apart, cross at the same spot.
    OneShot("ef_qel_termite_skill", {Smoke(0.6f, Faint(kStorm, 0.8f)).Burst(7).InDisc(0.45f),
                                     Slash(1.3f, 50, kEmber).At({0, 0.4f, 0.5f}).After(0.2f),
                                     Slash(1.3f, -50, kEmber).At({0, 0.4f, 0.5f}).After(0.3f)});
    // The ring and the crosses both use kBloomRadius to show who is in reach, while the petals are
    // thrown outward from the middle and slow down for looks alone.
    OneShot("ef_qel_tutlediehill",
            {Shockwave(kBloomRadius, Faint(kHeal, 0.8f), 0.9f), Crosses(0.35f).Burst(10).InDisc(kBloomRadius),
             Leaves()
                 .Mixed({Hex(0xff9ac8), kWhite, kGold})
                 .Burst(22)
                 .OnRing(0.3f)
                 .Raised(0.7f)
                 .Outward({3, 6})
                 .Slowing(2.5f)
                 .Circling(90)});
    OneShot("ef_qel_hill1", {Shockwave(0.8f, kHeal), Crosses(0.36f).Burst(3).InDisc(0.4f).Raised(0.4f)});

    // The phoenix lies in its ashes for two seconds before it rises.
    OneShot("ef_qel_respwan1", {Spray(Stamp::Rays, 2.6f, 2.2f).Haze(kGold).Flat().Spinning(70).Burst(2),
                                Flames(0.55f).Stream(36, 2.4f).OnRing(0.7f).Circling(260),
                                Embers().Stream(14, 2.6f).InDisc(0.6f), Shockwave(1.4f, kFire).After(1.9f),
                                Beam(1.8f, 5, kGold).After(1.9f),
                                Flames(0.8f).Burst(12).InDisc(0.4f).Up({2, 6}, 20).After(1.9f)});
}

}  // namespace

// The three groups do not depend on each other, so their order is free, but a name must not appear
// in two of them.
void RegisterImpacts() {
    RegisterHits();
    RegisterSplashes();
    RegisterSpecialMoves();
}

}  // namespace wl::Fx
