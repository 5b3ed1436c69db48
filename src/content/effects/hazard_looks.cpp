// The skills that make a piece of ground unpleasant for a while.

#include <cmath>

#include "content/effects/topics.h"

namespace wl::Fx {
namespace {

/// So many for each unit of a round area's radius squared.
float ForArea(const LookSpec& spec, float density) { return density * spec.radius * spec.radius; }

// The added 1 makes sure that even a tiny area gets a plant: a density of 3.5 and a radius of 2
// give 14 + 1 = 15. Plants keep 0.3 inside the edge, so the radius has to be larger than that.
void Grow(Object& root, const LookSpec& spec, const Shape& shape, float density) {
    AddGrowth(root, shape, static_cast<int>(ForArea(spec, density)) + 1, spec.radius - 0.3f, spec.seconds);
}

/// Gives the spray off all over the area, for as long as the skill lasts.
Spray Filling(const LookSpec& spec, const Spray& spray, float density) {
    // The rate follows the area, so the spray looks equally thick at any size: a density of 4
    // gives 16 a second for a radius of 2, and 36 for a radius of 3.
    return spray.Stream(ForArea(spec, density), spec.seconds).InDisc(spec.radius * 0.8f);
}

Shape ThornyVine() {
    const Shape stem = SmoothLoft({{{-0.3f, -0.05f, 0}, 0.12f},
                                   {{-0.22f, 0.45f, 0.1f}, 0.1f},
                                   {{0.15f, 0.62f, 0}, 0.07f},
                                   {{0.34f, 0.3f, -0.1f}, 0.f}},
                                  kLeaf, 4);
    // The grading is applied to the stem before the thorns and the leaf are added, so those keep
    // their own colours.
    return stem.Graded(Hex(0x1d6a34), Hex(0x55c040)) +
           Spike({-0.22f, 0.42f, 0.1f}, {-0.48f, 0.62f, 0.16f}, 0.06f, kFlash, 3) +
           Spike({0.05f, 0.62f, 0}, {0.1f, 0.9f, 0}, 0.06f, kFlash, 3) +
           Feather({-0.28f, 0.15f, 0}, {-0.3f, 0.3f, -0.5f}, 0.28f, Hex(0x8fdc48));
}

void Tanglevine(Object& root, const LookSpec& spec) {
    MarkArea(root, spec, Hex(0x1c4a22, 0.65f));
    Grow(root, spec, ThornyVine(), 3.5f);
    Emit(root, {Leaves().Burst(16).InDisc(spec.radius * 0.8f).Up({2, 4}, 20).Falling(6)});
}

void ColdSnap(Object& root, const LookSpec& spec) {
    MarkArea(root, spec, Hex(0xbdeaff, 0.95f));
    Grow(root, spec, IceCluster(), 2.2f);
    // A single flake whose life is the skill's whole length, so one burst is enough and no second
    // one ever lies over it.
    const Spray emblem =
        Spray(Stamp::Flake, spec.radius * 1.5f, spec.seconds).Tint(Faint(kWhite, 0.55f)).Flat();
    // The flakes start 1.6 up and have a negative rise, so they drift down onto the area.
    Emit(root, {emblem.Spinning(8).Burst(1), Shockwave(spec.radius, kWhite), DustRing(spec.radius, kSnow),
                Filling(spec, Snowflakes(0.32f), 4).Raised(1.6f).Up(-1.5f).Circling(40)});
}

Shape Toadstool() {
    const Shape cap = Dome({0, 0.32f, 0}, {0.32f, 0.24f, 0.32f}, Hex(0xa845e0), 7);
    const Shape spots = Dome({0.17f, 0.48f, 0}, {0.07f, 0.05f, 0.07f}, kWhite, 4).Around(3);
    // The stalk ends at 0.34, just above the cap's base at 0.32, so no gap shows between them.
    return Rod({}, {0, 0.34f, 0}, 0.12f, 0.08f, Palette::kIvory, 5) + cap + spots;
}

void DrowsySpores(Object& root, const LookSpec& spec) {
    MarkArea(root, spec, Faint(kSpore, 0.6f));
    Grow(root, spec, Toadstool(), 1.8f);
    Emit(root, {Filling(spec, Mist(0.9f, Faint(kSpore, 0.5f)), 4).Raised(0.4f),
                Filling(spec, Twinkles(0.3f, Hex(0xffb8f0)), 10).Raised(0.5f).Up({0.5f, 1.2f})});
}

Shape Reeds() {
    const Shape reed = Spike({0.05f, 0, 0}, {0.2f, 0.75f, 0}, 0.05f, Hex(0x8aa83a), 3) +
                       Rod({0.14f, 0.45f, 0}, {0.18f, 0.66f, 0}, 0.05f, 0.05f, Hex(0xb06a30), 4);
    // Only the reed is repeated; the tuft at its foot is added once. Each reed starts a little off
    // the centre and leans outward, so the three spread apart.
    return reed.Around(3) + Dome({}, {0.24f, 0.08f, 0.24f}, Hex(0x5f7a2c), 6);
}

void StickyBog(Object& root, const LookSpec& spec) {
    MarkArea(root, spec, Faint(kMud, 0.7f));
    // A profile with the same height at the rim and at the centre turns into a flat disc. The warp
    // then pushes its points in or out to make the edge uneven, with another seed for z so that
    // the two directions do not move alike.
    const auto puddle = [&](float share, float height, const Color& color) {
        return Lathe({{spec.radius * share, height}, {0, height}}, color, 18).Warped([&](Vec3 point) {
            return point * Vec3(1 + 0.07f * Scatter(point), 1, 1 + 0.07f * Scatter(point, 1));
        });
    };
    // The dark inner puddle lies 0.002 above the outer one, because two surfaces at the same
    // height would flicker.
    const Shape mud = puddle(0.86f, 0, kMud) + puddle(0.68f, 0.002f, Shaded(kMud, 0.8f));
    // Raised a little as well, to stay clear of the area's mark that already lies on the ground.
    AddMark(root.AddChild("Mud", kUp * 0.01f), mud, spec.seconds);
    Grow(root, spec, Reeds(), 1);
    const Color froth = Hex(0xc09a5c);
    Emit(root, {Filling(spec, Spray(Stamp::Ring, {0.5f, 0.9f}, 0.9f).Tint(froth).Spreading().Flat(), 1),
                Filling(spec, Bubbles(0.36f, froth).Up(0.1f), 1.6f),
                Debris(14, 4, kMud).InDisc(spec.radius * 0.7f)});
}

// The teeth are 0.1 wide and 0.12 apart, starting at -0.12, so the three are centred with narrow
// gaps between them. Only one eye socket is modelled; Paired supplies the other side.
Shape Skull() {
    const Shape socket = Ball({0.14f, 0, 0.26f}, {0.1f, 0.11f, 0.08f}, Palette::kInk, 6);
    const Shape teeth =
        Box({-0.12f, -0.32f, 0.14f}, {0.1f, 0.2f, 0.16f}, Palette::kIvory).Repeated(3, {0.12f, 0, 0});
    return (Ball({0, 0.04f, 0}, {0.36f, 0.32f, 0.32f}, Palette::kIvory) + teeth + socket.Paired())
        .Glowing(0.5f);
}

void ToxicCloud(Object& root, const LookSpec& spec) {
    MarkArea(root, spec, Faint(kVenom, 0.8f));
    // Turned up toward the camera.
    Object& skull = AddProp(root, Skull().Scaled(1.2f).Turned({-50, -90, 0}));
    Sprout(skull, spec.seconds);
    // The skull floats between 1.78 and 2.02 above the root, and one swing takes about 2.1
    // seconds, as the sine's angle grows by 3 each second.
    Animate(skull, [](Object& self, float time) {
        self.SetLocalPosition(kUp * (1.9f + 0.12f * std::sin(time * 3)));
    });
    const Spray cloud = Mist(1.1f, Faint(kWhite, 0.65f)).Mixed({kToxic, Hex(0x8ce020), Hex(0xd0f850)});
    Emit(root, {Filling(spec, cloud, 3.5f).Burst(6).Circling(25),
                Filling(spec, Bubbles(0.3f, Pale(kToxic)), 2.5f)});
}

void Wildfire(Object& root, const LookSpec& spec) {
    AddMark(root, StripMark(spec.radius, spec.length, ColorsOf(spec.team).main, Hex(0x8a2810, 0.85f)),
            spec.seconds);
    // The strip begins at the root and runs forward, so its sprays are centred at half its length.
    // The box stops 0.25 short of both ends: a length of 6 is filled from 0.25 to 5.75. The rate
    // follows the length, so 17 flames per unit make 102 a second there.
    const auto alongStrip = [&](const Spray& spray, float density) {
        return spray.Stream(density * spec.length, spec.seconds)
            .InBox({spec.radius * 0.65f, 0, spec.length / 2 - 0.25f})
            .At({0, 0.15f, spec.length / 2});
    };
    Emit(root,
         {alongStrip(Spray(Stamp::Glow, 1.3f, 0.7f).Haze(kFire).Flat(), 2),
          alongStrip(Smoke(0.6f), 0.7f).Raised(0.8f), alongStrip(Flames(0.7f), 17), alongStrip(Embers(), 4)});
}

/// Broken bands of air, wider the higher they are, each whirling at its own pace.
void AddFunnel(Object& root, float radius, float seconds) {
    constexpr int kBands = 7;
    Object& funnel = root.AddChild("Funnel");
    for (int i = 0; i < kBands; ++i) {
        // Runs from 0 for the lowest band to 6/7 for the highest, and sets the band's width,
        // colour, speed and height.
        const float share = static_cast<float>(i) / kBands;
        // The square term makes the funnel flare toward the top: the lowest band has 0.16 of the
        // radius, the highest about 0.8.
        const float width = radius * (0.16f + 0.7f * share * share + 0.15f * share);
        // Every other band is lighter, so neighbours stand apart. The blend peaks at about 0.96
        // for the top band and so stays below full white.
        const Color air = Lerp(Hex(0x5a6c9c), kWhite, share * 0.6f + (i % 2 == 0 ? 0.45f : 0));
        // One side of the band is fainter than the other, from 0.44 to 1 along its lower edge. An
        // evenly coloured ring would show no sign of turning.
        const Shape band = Lathe({{width, 0}, {width * 1.25f, 0.42f}}, air, 14).Blended([&](Vec3 point) {
            return Faint(air, 0.72f + 0.28f * point.x / width);
        });
        Object& ring =
            AddProp(funnel, band, {}, {.glow = 0.7f, .transparency = Transparency::Alpha, .twoSided = true});
        Spin(ring, kUp, 900 - 400 * share);
        // Share is captured by value, since the animation goes on after the loop's variable is
        // gone. Higher bands swing wider and are up to about 257 degrees ahead of the lowest,
        // which bends the funnel into a moving curve.
        Animate(ring, [share](Object& self, float time) {
            self.SetLocalPosition(YawRotation(time * 260 + share * 300) * kForward * 0.2f * share +
                                  kUp * share * 2.7f);
        });
    }
    // Applied to the parent, so the bands grow and vanish as one.
    Sprout(funnel, seconds);
}

void Whirlwind(Object& root, const LookSpec& spec) {
    MarkArea(root, spec, Hex(0xa8ccff, 0.35f));
    AddFunnel(root, spec.radius * 0.42f, spec.seconds);
    // A negative outward speed pulls the spray inward from the rim while it circles. Both figures
    // scale with the radius, so at full speed the way to the middle takes about 1.1 seconds at any
    // size.
    const auto drawnIn = [&](const Spray& spray, float rate) {
        return spray.Stream(rate, spec.seconds)
            .OnRing(spec.radius * 0.9f)
            .Outward(-spec.radius * 0.8f)
            .Circling(220);
    };
    Emit(root, {Gusts(spec.radius, 0.7f).Haze(Faint(kBreeze, 0.45f)).Sizes({1, 0.4f}).Stream(4, spec.seconds),
                drawnIn(Mist(0.5f, Faint(kDust, 0.7f)), 12), drawnIn(Leaves().Up({0.3f, 2}), 22)});
}

}  // namespace

// Each name gets "look_" in front, so it has to match the skill's name exactly.
void RegisterHazardLooks() {
    SkillLook("SkillPlant", Tanglevine);
    SkillLook("SkillColdWave", ColdSnap);
    SkillLook("SkillWeakness", DrowsySpores);
    SkillLook("SkillMarsh", StickyBog);
    SkillLook("SkillPoison", ToxicCloud);
    SkillLook("SkillFireRoad", Wildfire);
    SkillLook("SkillVortex", Whirlwind);
}

}  // namespace wl::Fx
