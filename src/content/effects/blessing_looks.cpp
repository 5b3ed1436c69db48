// The skills that help their own side.

#include <cmath>

#include "content/effects/topics.h"

namespace wl::Fx {
namespace {

// Member calls bind before the plus signs, so the scaling and the glow touch the second blade
// alone. That makes it a larger golden outline behind the wood.
Shape BarkShield() {
    const std::vector<Vec3> outline{{-0.26f, 0.3f, 0},  {0, 0.38f, 0},  {0.26f, 0.3f, 0},
                                    {0.24f, -0.08f, 0}, {0, -0.36f, 0}, {-0.24f, -0.08f, 0}};
    return Blade(outline, 0.2f, Palette::kWood) + Blade(outline, 0.1f, kGold).Scaled(1.25f).Glowing(0.6f) +
           Ball({}, {0.08f, 0.08f, 0.14f}, kGold, 5);
}

void Shield(Object& root, const LookSpec& spec) {
    MarkArea(root, spec, Faint(kGold, 0.55f));
    // The order matters: a shield is tilted and moved out to 0.8 of the radius first, and only
    // then repeated six times about the centre. All six are one object, so a single spin carries
    // the whole ring round.
    Object& shields = AddProp(
        root, BarkShield().Scaled(1.2f).Turned({-55, 0, 0}).Moved({0, 0.6f, spec.radius * 0.8f}).Around(6));
    Spin(shields, kUp, 110);
    Sprout(shields, spec.seconds);
    Emit(root,
         {Shockwave(spec.radius, kFlash), Twinkles(0.5f, kGold).Burst(16).InDisc(spec.radius).Up({1, 2.5f})});
}

void HealingSpring(Object& root, const LookSpec& spec) {
    MarkArea(root, spec, Hex(0x30e0c0, 0.5f));
    const Shape stones = Ball({0, 0.04f, 0.45f}, {0.17f, 0.12f, 0.13f}, kStone, 5).Around(8).Mottled(0.1f);
    Sprout(AddProp(root, stones + Dome({}, {0.45f, 0.08f, 0.45f}, kIce).Glowing()), spec.seconds);
    const Spray drops =
        Spray(Stamp::Disc, {0.1f, 0.2f}, 0.7f).Mixed({kIce, kSnow}).Up({4, 5}, 12).Falling(13);
    // The crosses come at a rate that follows the radius, 12 a second for a radius of 2, so a
    // larger spring does not look sparse.
    Emit(root, {Shockwave(spec.radius, Pale(kHeal), 0.8f).Every(1), drops.Stream(44, spec.seconds),
                Crosses(0.44f).Stream(spec.radius * 6, spec.seconds).InDisc(spec.radius * 0.9f)});
}

void Tailwind(Object& root, const LookSpec& spec) {
    MarkArea(root, spec, Faint(kBreeze, 0.35f));
    const Spray gusts = Gusts(spec.radius * 0.9f, 0.6f).Haze(Faint(kBreeze, 0.55f));
    Emit(
        root,
        {gusts.Burst(1).Stream(4, spec.seconds).Raised(0.1f).Up(0.8f),
         Gusts(spec.radius * 0.4f).Stream(6, spec.seconds).Up(1.5f),
         Leaves().Burst(14).Stream(44, spec.seconds).InDisc(spec.radius * 0.9f).Up({0.5f, 2}).Circling(200)});
}

Shape WallPillar(float width, const Color& cap) {
    const Shape lower = Box({0, 0.27f, 0}, {width, 0.54f, 0.62f}, kStone, 0.07f);
    const Shape upper = Box({0, 0.76f, 0}, {width * 0.94f, 0.46f, 0.54f}, Shaded(kStone, 1.12f), 0.07f);
    return (lower + upper).Roughened(0.025f).Mottled() +
           Box({0, 1.05f, 0}, {width * 0.45f, 0.14f, 0.3f}, cap, 0.04f);
}

// Five pillars share the full width of twice the radius. With a radius of 2.5 each is 1 wide, and
// their centres stand at -2, -1, 0, 1 and 2, which fills the span from -2.5 to 2.5.
void StoneWall(Object& root, const LookSpec& spec) {
    constexpr int kPillars = 5;
    const Color side = ColorsOf(spec.team).main;
    const float width = spec.radius * 2 / kPillars;
    AddMark(root, StripMark(spec.radius + 0.15f, 0.9f, side, Faint(kMud, 0.8f)).Moved({0, 0, -0.45f}),
            spec.seconds);
    for (int i = 0; i < kPillars; ++i) {
        // The division is between integers, 5 / 2 = 2, so the row is centred only while the number
        // of pillars is odd.
        const float place = static_cast<float>(i - kPillars / 2);
        Object& pillar = AddProp(root, WallPillar(width, side), kRight * place * width);
        // Alternate pillars differ in height and depth, which keeps the wall from looking like one
        // block.
        pillar.SetLocalScale(i % 2 == 0 ? Vec3(0.95f, 0.95f, 1.1f) : Vec3(1, 0.8f, 0.9f));
        // The last argument is 0 for the middle pillar, 0.06 for its neighbours and 0.12 for the
        // ends, so the wall comes up from the middle outward.
        Sprout(pillar, spec.seconds, std::abs(place) * 0.06f);
    }
    const Vec3 foot{spec.radius, 0, 0.4f};
    const Sprays rubble{Mist(0.7f, kDust).Burst(12).InBox(foot), Debris(12, 4, kStone).InBox(foot)};
    Emit(root, rubble);
    // The same rubble falls again half a second before the end, as the wall goes: after 7.5
    // seconds for a wall that lasts 8.
    Emit(root, rubble, spec.seconds - 0.5f);
}

}  // namespace

void RegisterBlessingLooks() {
    SkillLook("SkillShield", Shield);
    SkillLook("SkillHealArea", HealingSpring);
    SkillLook("SkillWind", Tailwind);
    SkillLook("SkillBarrier", StoneWall);
}

}  // namespace wl::Fx
