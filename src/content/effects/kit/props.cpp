/*
 * Builds props and ground marks and moves them over time. Shapes are put together first and become
 * a mesh in AddProp, which marks also go through with their own material. All movement runs
 * through Animate, which attaches a component that hands the elapsed time to a pose function.
 * Several may work on one object as long as each sets a different part of it, such as rotation,
 * scale or position.
 */
#include "content/effects/kit/props.h"

#include <algorithm>
#include <cmath>

#include "content/effects/kit/elements.h"
#include "engine/anim/curve.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/clock.h"

namespace wl::Fx {
namespace {

constexpr float kRimWidth = 0.1f;
// Shared by Sprout and the timed marks, so props and marks leave at the same pace.
constexpr float kLeavingSeconds = 0.3f;
// Successive props turned by this angle do not line up in spokes.
constexpr float kGoldenAngle = 137.5f;
// Keeps marks clear of the ground plane, where surfaces at equal depth would flicker.
constexpr Vec3 kMarkLift{0, 0.04f, 0};

class Animated : public Component {
public:
    explicit Animated(std::function<void(Object&, float)> pose) : m_pose(std::move(pose)) {}

private:
    // Poses at time 0 before the first frame, so whatever the pose uses, such as a MeshRenderer,
    // must already be on the object.
    void OnAttach() override { m_pose(Obj(), 0); }
    void OnFrame() override { m_pose(Obj(), m_time += Clock::Delta()); }

    std::function<void(Object&, float)> m_pose;
    float m_time = 0;
};

/// Falls from 1 to 0 at the end of something's time.
float Remaining(float time, float seconds) { return Clamp01((seconds - time) / kLeavingSeconds); }

/// The ground between the edge of a strip and a line `inset` within it.
Shape Border(float halfWidth, float length, float inset, const Color& color) {
    // The first corner is repeated at the end to close the loop.
    const auto outline = [&](float in) {
        const float x = halfWidth - in;
        return std::vector<Vec3>{
            {-x, 0, in}, {-x, 0, length - in}, {x, 0, length - in}, {x, 0, in}, {-x, 0, in}};
    };
    return Sheet({outline(0), outline(inset)}, color);
}

}  // namespace

void Animate(Object& object, std::function<void(Object&, float)> pose) {
    object.Add<Animated>(std::move(pose));
}

void Spin(Object& object, const Vec3& axis, float degreesPerSecond) {
    Animate(object, [=](Object& self, float time) {
        // Set from the total time, so any rotation the object had before is overwritten.
        self.SetLocalRotation(AngleAxis(degreesPerSecond * time, axis));
    });
}

void Sprout(Object& object, float seconds, float delay) {
    const Curve spring{{delay, 0}, {delay + 0.16f, 1.2f}, {delay + 0.3f, 1}};
    // The scale is captured here, so it has to be set before the call. With 2 seconds, shrinking
    // starts at 1.7; the time counts from the call and not from the end of the delay.
    Animate(object, [=, size = object.LocalScale()](Object& self, float time) {
        self.SetLocalScale(size * spring.At(time) * Remaining(time, seconds));
    });
}

Object& AddProp(Object& parent, const Shape& shape, const Vec3& position, const MaterialDef& material) {
    Object& prop = parent.AddChild("Prop", position);
    prop.Add<MeshRenderer>(std::make_shared<Mesh>(shape.ToMesh()), material);
    return prop;
}

void AddGrowth(Object& parent, const Shape& shape, int count, float radius, float seconds) {
    for (int i = 0; i < count; ++i) {
        const float share = (static_cast<float>(i) + 0.7f) / static_cast<float>(count);
        // The square root gives equal areas equal numbers of props; without it they would crowd
        // the middle. With 8 props and a radius of 2, the first stands 0.59 out and the last 1.96.
        const Vec3 spot =
            YawRotation(kGoldenAngle * static_cast<float>(i)) * kForward * radius * std::sqrt(share);
        Object& prop = AddProp(parent, shape, spot);
        prop.SetLocalRotation(YawRotation(180 * Scatter(spot)));
        prop.SetLocalScale(Vec3(1 + 0.25f * Scatter(spot, 1)));
        // Comes after SetLocalScale, since Sprout captures the scale. Inner props rise first, the
        // outermost nearly a quarter of a second later.
        Sprout(prop, seconds, share * 0.25f);
    }
}

Shape Band(float inner, float outer, const Color& innerColor, const Color& outerColor) {
    // The lathe has points at the two radii only, so choosing by the midpoint colours each edge,
    // and the blend arises between them.
    return Lathe({{outer, 0}, {inner, 0}}, kWhite, 40).Blended([&](Vec3 point) {
        return glm::length(point) > (inner + outer) / 2 ? outerColor : innerColor;
    });
}

Shape DashedCircle(float radius, const Color& color) {
    const Shape dash = Box({0, 0, radius - kRimWidth / 2}, {0.3f, 0.01f, kRimWidth}, color);
    // Twelve per unit of radius keeps the dashes about 0.52 apart at their centres, whatever the
    // radius.
    return dash.Around(static_cast<int>(radius * 12));
}

Shape CircleMark(float radius, const Color& rim, const Color& wash) {
    const float inside = radius - kRimWidth;
    return Band(0, inside, Faint(wash, wash.a * 0.45f), wash) + Band(inside, radius, rim, rim) +
           Band(inside - 0.04f, inside, Pale(rim), Pale(rim));
}

Shape StripMark(float halfWidth, float length, const Color& rim, const Color& wash) {
    // The inset stops where the opposite sides meet, as a larger one would turn the strip inside
    // out: 1.5 by 0.6 gives 0.3. The pale border is 0.04 wider than the rim laid over it, so just
    // that sliver shows.
    return Border(halfWidth, length, std::min(halfWidth, length / 2), wash) +
           Border(halfWidth, length, kRimWidth + 0.04f, Pale(rim)) +
           Border(halfWidth, length, kRimWidth, rim);
}

Object& AddMark(Object& parent, const Shape& shape) {
    return AddProp(parent, shape, kMarkLift, {.glow = 1, .transparency = Transparency::Alpha, .order = -1});
}

Object& AddMark(Object& parent, const Shape& shape, float seconds) {
    Object& mark = AddMark(parent, shape);
    Animate(mark, [seconds](Object& self, float time) {
        // A fade of 1 is invisible and 0 is fully shown. The mark is only faded out, not removed.
        self.Get<MeshRenderer>()->GetMaterial().fade = 1 - Clamp01(time / 0.15f) * Remaining(time, seconds);
    });
    return mark;
}

Shape IceCluster() {
    const auto crystal = [](const Vec3& tip, float radius) {
        // Widest at 65% of the way up, then runs to a point.
        return Loft({{Vec3(), radius * 0.6f}, {tip * 0.65f, radius}, {tip, 0.f}}, kIce, 4);
    };
    const Shape cluster = crystal({0.03f, 0.7f, 0}, 0.14f) + crystal({0.3f, 0.4f, 0.1f}, 0.1f) +
                          crystal({-0.24f, 0.36f, -0.2f}, 0.1f);
    return cluster.Graded(Hex(0x3fa6f0), kSnow).Glowing(0.25f);
}

}  // namespace wl::Fx
