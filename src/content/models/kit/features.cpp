/*
 * Builds the features that creatures have in common, such as eyes, ears, legs, flames and flowers.
 * What must lie on another shape is placed by SkinPoint, which casts a ray at that shape from
 * outside, so the surface has to be finished first. Several others are modelled around the origin
 * in a handy size and then scaled, turned and moved, an order that matters. The functions hand
 * back a shape for the caller to attach, except AddEyes, which adds to the head directly.
 */
#include "content/models/kit/features.h"

#include <cmath>

#include "content/models/kit/shapes.h"

namespace wl {
namespace {

// Starts 2 units out from `near` and looks back, so it finds the outer skin even when `near` lies
// inside the shape. The surface has to be within that distance and on the line, and `outward` must
// not be zero. With `near` in the middle of a ball of radius 0.3, the result is 0.3 along the ray.
Vec3 SkinPoint(const Shape& surface, const Vec3& near, const Vec3& outward) {
    const Vec3 ray = glm::normalize(outward);
    return surface.Hit(near + ray * 2.f, -ray);
}

}  // namespace

void AddEyes(const Part& head, const Shape& skull, const EyesDef& def) {
    const Vec3 socket = SkinPoint(skull, def.near, def.direction);
    const Shape eye =
        Eye({.position = socket, .direction = def.direction, .radius = def.radius, .white = def.white});
    // The joint is midway between the eyes at their height and depth, so that scaling the part
    // closes both in place.
    head.Child("Eyes", {0, socket.y, socket.z}, eye.Paired());
    if (!def.brow) return;

    // Modelled in eye radii around an eye at the origin, so it fits any size: 2.2 long becomes
    // 0.143 for a radius of 0.065. The frown turns it before it is lifted above the eye; later it
    // would circle the eye instead.
    const Shape brow = Rod({-1.05f, 0, 0}, {1.15f, 0, -0.15f}, 0.36f, 0.22f, *def.brow, 3);
    head.Add(brow.Turned({0, 0, def.frown})
                 .Moved({0, 0.98f, 0.35f})
                 .Scaled(def.radius)
                 .Facing(def.direction)
                 .Moved(socket)
                 .Paired());
}

Shape Spot(const Shape& surface, const Vec3& near, const Vec3& outward, float radius, const Color& color) {
    // A flat cone whose rim floats 0.008 above the skin, which keeps the two surfaces from
    // flickering through each other. The turn by 90 degrees brings its axis from up to forward,
    // the direction that Facing aims.
    return Lathe({{radius, 0.008f}, {0, 0.008f + radius * 0.25f}}, color, 6)
        .Turned({90, 0, 0})
        .Facing(outward)
        .Moved(SkinPoint(surface, near, outward));
}

Shape Smile(const Shape& skull, float height, float width) {
    // One half, from the corner at x = 1 to the middle, is mirrored to a mouth 2 wide, hence the
    // scaling by half the width. It is then dropped backwards onto the face from z = 2, so the
    // skull must lie behind that.
    return Sheet({{{1, 0.3f, 0}, {0.5f, 0.06f, 0}, {}}, {{1, 0.3f, 0}, {0.6f, -0.35f, 0}, {0, -0.55f, 0}}},
                 Palette::kInk)
        .Paired()
        .Scaled(width / 2)
        .Moved({0, height, 2})
        .DrapedOn(skull, -kForward);
}

Shape PointedEar(const Vec3& base, const Vec3& tip, float width, const Color& fur, const Color& inside) {
    const auto cone = [&](const Vec3& to, float radius, const Color& color, float forward) {
        const Vec3 shift = kForward * forward;
        return Loft({{base + shift, {radius, radius * 0.55f}}, {to + shift * 0.5f, 0.f}}, color, 4);
    };
    // The inner cone is slimmer, sits slightly forward and ends at 78 percent of the height, so a
    // border of fur stays visible around it.
    return cone(tip, width * 0.7f, fur, 0) +
           cone(Lerp(base, tip, 0.78f), width * 0.45f, inside, width * 0.16f);
}

Shape PawedLeg(const Vec3& hip, float radius, const Color& skin, const Color& paw) {
    // The foot stands on the ground at y = 0 whatever the height of the hip, and reaches forward
    // for the toes.
    const Vec3 sole(hip.x, 0, hip.z + radius * 0.3f);
    return Rod(hip, {hip.x, radius * 0.5f, hip.z}, radius * 1.15f, radius * 0.8f, skin, 5) +
           Dome(sole, Vec3(1.1f, 1.1f, 1.4f) * radius, paw, 5);
}

Shape SprawledLeg(const Vec3& hip, const Vec3& foot, float radius, const Color& skin) {
    // The elbow goes most of the way out but just 30 percent along, so the leg leaves the body
    // sideways before it bends to the foot.
    const Vec3 elbow(Lerp(hip.x, foot.x, 0.85f), hip.y * 0.9f, Lerp(hip.z, foot.z, 0.3f));
    const Vec3 ankle = foot + kUp * radius * 0.35f;
    Shape leg = Loft({{hip, radius * 1.1f}, {elbow, radius}, {foot, radius * 0.8f}}, skin, 4);
    // The toes spread unevenly, more towards positive x, so this is the leg of that side; the
    // other should be its mirror image.
    for (const float spread : {-0.8f, 0.5f, 1.7f}) {
        leg += Spike(ankle, foot + Vec3(spread, 0, 2.2f - spread * 0.3f) * radius, radius * 0.6f, skin, 3);
    }
    return leg;
}

Shape InsectLeg(const Vec3& hip, const Vec3& foot, float radius, const Color& color) {
    // The knee is higher than the hip, which gives the leg its bend before it tapers to a point.
    const Vec3 knee(Lerp(hip.x, foot.x, 0.7f), hip.y + radius, Lerp(hip.z, foot.z, 0.7f));
    return Loft({{hip, radius}, {knee, radius * 1.2f}, {foot, 0.f}}, color, 3);
}

Shape Claws(const Vec3& base, const Vec3& tip, float radius) {
    const Vec3 step = kRight * radius * 1.7f;
    // Starting one step aside centres the three claws on the given line. A step of 1.7 radii is
    // less than a claw's width of 2, so they touch at the base.
    return Spike(base - step, tip - step, radius, Palette::kIvory, 3).Repeated(3, step).Glowing(0.4f);
}

Shape InsectWing(const Vec3& base, const Vec3& tip, float width, const Color& tint) {
    const float length = Distance(base, tip);
    const auto rib = [&](float along, float across) {
        return std::vector<Vec3>{{-width * across, 0, length * along}, {width * across, 0, length * along}};
    };
    // Pane and tinted end share the rib at 0.66, so no gap opens between them.
    const Shape pane = Sheet({rib(0.66f, 0.5f), rib(0.35f, 0.38f), rib(0, 0.1f)}, Hex(0xeefaff));
    const Shape end = Sheet({rib(1, 0.16f), rib(0.88f, 0.42f), rib(0.66f, 0.5f)}, tint);
    return (pane + end).Glowing(0.55f).TwoSided().Facing(tip - base).Moved(base);
}

Shape Saddlecloth(const Shape& body, const Vec3& front, const Vec3& rear, const Color& color) {
    constexpr float kClearance = 0.03f;
    // Angles are measured from straight up, down one side. The first is 0, on the spine, so the
    // mirrored halves meet there; the golden hem begins at 86, where the cloth ends. Each point is
    // lifted off the skin to keep the body from poking through.
    const auto strip = [&](std::initializer_list<float> angles, const Color& dye) {
        std::vector<std::vector<Vec3>> rows;
        for (const float share : {0.f, 0.5f, 1.f}) {
            std::vector<Vec3>& row = rows.emplace_back();
            for (const float angle : angles) {
                const Vec3 outward(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)), 0);
                row.push_back(SkinPoint(body, Lerp(front, rear, share), outward) + outward * kClearance);
            }
        }
        return Sheet(rows, dye);
    };
    return (strip({0, 26, 58, 86}, color).Mottled(0.03f) + strip({86, 100}, Palette::kGold)).Paired();
}

Shape Collar(const Vec3& middle, float radius, float thickness, float lean, const Color& color) {
    return Lathe({{radius * 0.6f, -thickness}, {radius + thickness * 0.6f, 0}, {radius * 0.6f, thickness}},
                 color, 8)
        .Mottled()
        .Turned({lean, 0, 0})
        .Moved(middle);
}

Shape Flame(const Vec3& base, const Vec3& tip, float radius) {
    const float length = Distance(base, tip);
    const Shape tall =
        Loft({{{}, 0.f}, {kForward * length * 0.3f, radius}, {kForward * length, 0.f}}, kWhite, 5);
    const Shape lick =
        Spike(kForward * length * 0.2f, {radius, -radius * 1.2f, length * 0.75f}, radius * 0.7f, kWhite, 3);
    return (tall + lick)
        .Facing(tip - base)
        .Moved(base)
        .Blended([&](Vec3 at) {
            return Lerp(Hex(0xffee55), Hex(0xff5a14),
                        glm::smoothstep(0.3f, 1.f, Distance(at, base) / length));
        })
        .Glowing(0.9f);
}

Shape Flower(const Vec3& middle, float radius, const Color& petal) {
    // Modelled with a radius of about 1 and scaled at the end. The petal narrows to a point at the
    // middle, where its five copies, 72 degrees apart, meet under the heart.
    const Shape leaf = Sheet(
        {{{-0.24f, 0.3f, 1}, {0.24f, 0.3f, 1}}, {{-0.42f, 0.26f, 0.66f}, {0.42f, 0.26f, 0.66f}}, {{}, {}}},
        petal);
    const Shape heart = Lathe({{0.34f, 0.15f}, {0, 0.42f}}, Palette::kGold, 5);
    return (leaf.TwoSided().Around(5) + heart).Glowing(0.35f).Scaled(radius).Moved(middle);
}

}  // namespace wl
