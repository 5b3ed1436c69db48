/*
 * Builds ready-made particle recipes for the effects. A recipe starts from a Spray with a stamp, a
 * size and a life, and chains calls that each return a changed copy, so callers can go on refining
 * the result. A later call on the same setting replaces the earlier one, except that Raised and
 * After add to what is there. Recipes that set a burst can be emitted as they are, while the
 * others leave the amount to the caller. Explosion joins several recipes into one ordered list.
 */
#include "content/effects/kit/elements.h"

namespace wl::Fx {
namespace {

// Spreads a quarter to either side, so About(4) gives 3 to 5. A negative value would put the ends
// in reverse order.
Between About(float value) { return {value * 0.75f, value * 1.25f}; }

}  // namespace

Spray Flames(float size) {
    return Spray(Stamp::Flame, About(size), {0.35f, 0.55f})
        .Ramp({Hex(0xfff27a), Hex(0xffc22e), kFire, kEmber})
        .Popping()
        .Tall(1.1f)
        .Up(About(size * 2));
}

Spray Embers() {
    return Spray(Stamp::Disc, {0.06f, 0.12f}, {0.5f, 0.9f}).Ramp({kFlash, kGold, kFire}).Up({1.2f, 2.6f}, 25);
}

Spray Smoke(float size, const Color& color) {
    return Spray(Stamp::Smoke, About(size), {0.7f, 1.1f})
        .Tint(color)
        .Sizes({0.3f, 0.8f, 1, 1.1f})
        .Spinning({-40, 40})
        .Up(About(size));
}

Spray Mist(float size, const Color& color) {
    // Haze, Sizes and Up overwrite what Smoke has set for colours, growth and rise; its stamp,
    // life and spin are kept.
    return Smoke(size, color).Haze(color).Sizes({0.6f, 1, 1.1f}).Up({0.1f, 0.4f}).Raised(0.2f);
}

Spray Twinkles(float size, const Color& color) {
    return Spray(Stamp::Spark, About(size), {0.4f, 0.8f}).Ramp({kWhite, color, color}).Popping();
}

Spray Snowflakes(float size) { return Spray(Stamp::Flake, About(size), {0.6f, 0.9f}).Popping().Tumbling(); }

Spray Bubbles(float size, const Color& color) {
    return Spray(Stamp::Bubble, About(size), {0.6f, 0.9f})
        .Tint(color)
        .Sizes({0.3f, 0.9f, 1.1f})
        .Up({0.5f, 1});
}

Spray Leaves() {
    // Mixed fills the palette alone, so the colour ramp remains the constructor's white that fades
    // out.
    return Spray(Stamp::Leaf, {0.24f, 0.36f}, {0.6f, 0.9f})
        .Mixed({kLeaf, Hex(0xd5ef5a), Hex(0xffb63c)})
        .Popping()
        .Spinning({-400, 400});
}

Spray Crosses(float size) {
    return Spray(Stamp::Plus, About(size), {0.6f, 0.9f})
        .Mixed({kHeal, Hex(0x1fd070), kWhite})
        .Popping()
        .InFront()
        .Up({1, 1.8f});
}

Spray Arcs(float size, const Color& color) {
    // With lives of 0.2 seconds at most the bolts flicker, so a caller has to stream them quickly
    // to keep some in view.
    return Spray(Stamp::Bolt, About(size), {0.1f, 0.2f}).Mixed({color, kWhite}).Tall(1.4f).Angled({0, 360});
}

Spray Gusts(float radius, float life) {
    // One spin speed turns all strokes the same way; a range across zero, as in Leaves, would send
    // some backward.
    return Spray(Stamp::Slash, {radius * 1.4f, radius * 2}, life)
        .Haze(Faint(kBreeze, 0.75f))
        .Flat()
        .Spinning(620);
}

Spray Flash(float size, const Color& color) {
    return Spray(Stamp::Spark, size, 0.2f)
        .Ramp({kWhite, color})
        .Sizes({0.6f, 1, 0.5f})
        .Angled({0, 90})
        .InFront()
        .Burst(1);
}

Spray Shockwave(float radius, const Color& color, float seconds) {
    // Size spans the whole ring, hence twice the radius.
    return Spray(Stamp::Wave, radius * 2, seconds).Tint(color).Spreading().Flat().Burst(1);
}

Spray Sparks(int count, float speed, const Color& color) {
    // Faster sparks are also larger: speed 9 gives a size around 0.28. A count of 0 leaves out the
    // burst for callers that stream instead.
    return Spray(Stamp::Shard, About(0.1f + speed * 0.02f), {0.2f, 0.4f})
        .Ramp({kWhite, color, color})
        .Sizes({1, 1, 0.3f})
        .Tall(2)
        .Streaking()
        .InFront()
        .Burst(count)
        .Outward(About(speed))
        .Slowing(5);
}

Spray Debris(int count, float speed, const Color& color) {
    // Life follows the time of flight. Thrown up at speed 7 against a gravity of 14, a chip is
    // back after about 1 second, and its life is around 0.91.
    return Spray(Stamp::Shard, About(0.12f + speed * 0.035f), About(speed * 0.13f))
        .Mixed({color, Lerp(color, kBlack, 0.25f), Lerp(color, kWhite, 0.25f)})
        .Tall(0.6f)
        .Spinning({-500, 500})
        .Burst(count)
        .Up(About(speed), 40)
        .Falling(14);
}

Spray DustRing(float radius, const Color& color) {
    return Spray(Stamp::Smoke, About(0.3f + radius * 0.3f), {0.45f, 0.7f})
        .Tint(Faint(color, 0.85f))
        .Popping()
        .Spinning({-60, 60})
        .Burst(6 + static_cast<int>(radius * 6))
        .OnRing(radius * 0.3f)
        .Raised(0.1f)
        .Outward({radius * 2.6f, radius * 3.3f})
        .Slowing(5);
}

Spray Cracks(float radius, float seconds) {
    return Spray(Stamp::Crack, radius * 2, seconds)
        .Tint(Hex(0x2e2018, 0.8f))
        .Flat()
        .Angled({0, 360})
        .Burst(1);
}

Spray Beam(float width, float height, const Color& color) {
    // Tallness is a ratio to the width, so 0.5 by 3 gives 6. The width must not be zero.
    return Spray(Stamp::Glow, width, 0.55f)
        .Ramp({Pale(color), color})
        .Tall(height / width)
        .Upright()
        .Raised(height * 0.3f)
        .Burst(2);
}

Sprays Explosion(float radius, const Color& ring) {
    // A radius of 2 gives 14 puffs, the same number of sparks, and 7 puffs of smoke.
    const int puffs = 4 + static_cast<int>(radius * 5);
    const Spray fireball = Spray(Stamp::Smoke, About(radius * 0.75f), {0.4f, 0.65f})
                               .Ramp({kFlash, kVolt, kGold, kFire, kEmber, kSoot})
                               .Popping()
                               .Tumbling();
    // The order is that of drawing: burn mark and ring lie beneath, smoke comes under the
    // fireball, and the flash covers all. The burn mark lives 1.8 seconds, longer than the late
    // smoke, which is gone after 1.35.
    return {
        Spray(Stamp::Blob, radius * 1.7f, 1.8f).Tint(Faint(kSoot, 0.5f)).Flat().Burst(1),
        Shockwave(radius, ring),
        Smoke(radius * 0.55f).Burst(puffs / 2).InDisc(radius * 0.5f).Raised(0.5f).After(0.25f),
        fireball.Burst(puffs)
            .InDisc(radius * 0.25f)
            .Up({0.5f, radius * 3})
            .Outward({0, radius * 3})
            .Slowing(6),
        Sparks(puffs, radius * 5, kGold).Raised(0.4f),
        Flash(radius * 2.2f, kGold).Raised(0.3f),
    };
}

}  // namespace wl::Fx
