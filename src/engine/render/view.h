#pragma once

#include <glm/ext/quaternion_common.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace wl {

/// From where, and in what light, one pass sees the scene. Internal to the engine's drawing.
struct View {
    Vec3 position;
    Quat rotation;
    Lens lens;
    float aspect = 1;
    LightDef light;
    Vec3 toSun = rotation * glm::normalize(Vec3(-0.5f, 0.7f, -0.6f));

    Mat4 WorldToClip() const {
        return lens.Projection(aspect) * glm::inverse(PoseMatrix(position, rotation));
    }
    float DistanceTo(const Vec3& point) const { return glm::dot(point - position, rotation * kForward); }
    /// False only when nothing within `radius` of the point is in the picture.
    bool MaySee(const Vec3& point, float radius) const {
        const Vec3 seen = glm::conjugate(rotation) * (point - position);
        const Vec2 edge = lens.HalfExtent(aspect, seen.z);
        const Vec2 slope = lens.HalfExtent(aspect, seen.z + 1) - edge;
        const Vec2 half = edge + radius * glm::sqrt(1.f + slope * slope);
        return glm::abs(seen.x) <= half.x && glm::abs(seen.y) <= half.y;
    }
};

}  // namespace wl
