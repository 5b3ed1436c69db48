#pragma once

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
};

}  // namespace wl
