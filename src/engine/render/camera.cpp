/*
 * Converts between world, viewport and screen points and builds the projection matrix. All of it
 * rests on Lens::HalfExtent, so the picture and the conversions agree. Screen conversions go
 * through the viewport ones and flip y. A camera registers itself on attaching, and Main and
 * ForLayer search that register.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_common.hpp>

#include "engine/render/render_state.h"
#include "engine/render/screen.h"

namespace wl {

Vec2 Lens::HalfExtent(float aspect, float distance) const {
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    // With fitAspect 1.6 on a screen of 0.8 the factor is 2, so the half width is 0.8 * 2 = 1.6
    // heights, as on the wider screen.
    return Vec2(aspect, 1) * height * std::max(1.f, fitAspect / aspect);
}

Mat4 Lens::Projection(float aspect) const {
    // A frustum is given by its edges on the near plane, so the extent is taken there.
    const Vec2 half = HalfExtent(aspect, nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*> cameras = RenderState::Current().CamerasInOrder();
    return cameras.empty() ? nullptr : cameras.front();
}

Ref<Camera> Camera::ForLayer(Layer layer) {
    for (Camera* camera : RenderState::Current().CamerasInOrder()) {
        if (camera->layers.Has(layer)) return camera;
    }
    return nullptr;
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 seen = glm::inverse(Obj().Rotation()) * (point - Obj().Position());
    const Vec2 half = lens.HalfExtent(Screen::Aspect(), seen.z);
    // At distance 0 a perspective view has no extent, and the division below would fail. Behind
    // the camera the extent is negative, which mirrors the point, so callers need to check z.
    if (half.y == 0) return {0.5f, 0.5f, seen.z};
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec2 seen = (Vec2(point) * 2.f - 1.f) * lens.HalfExtent(Screen::Aspect(), point.z);
    return Obj().Position() + Obj().Rotation() * Vec3(seen, point.z);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 viewport = WorldToViewport(point);
    return {Vec2(viewport.x, 1 - viewport.y) * Screen::Size(), viewport.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    const Vec2 share = Vec2(point) / Screen::Size();
    return ViewportToWorld({share.x, 1 - share.y, point.z});
}

Ray Camera::RayThrough(const Vec2& screenPoint) const {
    // Two depths give the right direction for either projection: orthographic rays run parallel,
    // perspective ones spread.
    const Vec3 origin = ScreenToWorld({screenPoint, lens.nearPlane});
    return {origin, glm::normalize(ScreenToWorld({screenPoint, lens.farPlane}) - origin)};
}

void Camera::OnAttach() { RenderState::Current().cameras.Add(*this); }

}  // namespace wl
