#include "engine/render/draw_stamps.h"

#include <algorithm>
#include <cmath>

#include "engine/world/object.h"

namespace wl {
namespace {

/// Keeps a level stamp from flickering in the ground that it lies on.
constexpr Vec3 kLift{0, 0.03f, 0};

/// The directions of a stamp's right and upper edges from its middle.
struct Axes {
    Vec3 right;
    Vec3 up;
};

void AppendStamp(DrawList& list, Stamp stamp, const Vec3& middle, const Axes& axes, Vec2 size, Pixel color) {
    if (color == Pixel()) return;
    const StampRegion region = RegionOf(stamp);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 reach = (corner - 0.5f) * size;
        list.Vertices().push_back({middle + axes.right * reach.x - axes.up * reach.y,
                                   glm::mix(region.uvMin, region.uvMax, corner), color});
    }
}

Axes LevelAxes(const Object& object) {
    const Quat heading = YawRotation(YawOf(object.Forward()));
    return {heading * kRight, heading * kForward};
}

Axes AxesOf(const ParticleEmitter& emitter, const View& view) {
    if (emitter.Def().facing == ParticleDef::Facing::Ground) return LevelAxes(emitter.Obj());
    const bool upright = emitter.Def().facing == ParticleDef::Facing::Upright;
    return {view.rotation * kRight, upright ? kUp : view.rotation * kUp};
}

/// Clockwise, as seen.
Axes Turned(const Axes& axes, float radians) {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {axes.right * cosine - axes.up * sine, axes.up * cosine + axes.right * sine};
}

/// Where to draw a particle so that the ground, or the body it sits in, does not cut it in half.
Vec3 ClearOfSurfaces(const ParticleEmitter::Sample& particle, const ParticleDef& def, const View& view) {
    if (def.facing == ParticleDef::Facing::Ground) return particle.position + kLift;
    if (def.facing == ParticleDef::Facing::Upright || view.lens.orthographic) return particle.position;
    return MoveTowards(particle.position, view.position, particle.size / 2 + def.nearer);
}

void AppendParticles(DrawList& list, const View& view, const ParticleEmitter& emitter) {
    const ParticleDef& def = emitter.Def();
    const Axes axes = AxesOf(emitter, view);
    for (int i = 0; i < emitter.Count(); ++i) {
        const ParticleEmitter::Sample particle = emitter.SampleAt(i);
        float angle = glm::radians(particle.angle);
        if (def.facing == ParticleDef::Facing::Stretched) {
            angle +=
                std::atan2(glm::dot(particle.velocity, axes.right), glm::dot(particle.velocity, axes.up));
        }
        AppendStamp(list, def.stamp, ClearOfSurfaces(particle, def, view), Turned(axes, angle),
                    particle.size * Vec2(1, def.tallness), ToPixel(particle.color, def.additive));
    }
}

}  // namespace

void DrawDecals(DrawList& list, const std::vector<Decal*>& decals) {
    for (const Decal* decal : decals) {
        const Object& object = decal->Obj();
        Vec3 middle = object.Position();
        middle.y = decal->height.value_or(middle.y);
        const Vec2 size = decal->size * Vec2(object.Scale().x, object.Scale().z);
        AppendStamp(list, decal->stamp, middle + kLift, LevelAxes(object), size,
                    ToPixel(decal->color, decal->additive));
    }
    list.Commit(StampTexture(), Layering::SeeThrough);
}

void DrawParticles(DrawList& list, const View& view, const std::vector<ParticleEmitter*>& emitters,
                   std::vector<std::pair<float, std::size_t>>& order) {
    order.clear();
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        order.emplace_back(-view.DistanceTo(emitters[i]->Obj().Position()), i);
    }
    // The places make every key different, so a plain sort keeps the made order among equals, without the
    // room that a stable one asks for.
    std::sort(order.begin(), order.end());
    for (const auto& [nearness, place] : order) AppendParticles(list, view, *emitters[place]);
    list.Commit(StampTexture(), Layering::SeeThrough);
}

}  // namespace wl
