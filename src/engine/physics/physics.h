#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/world/layer.h"

namespace wl {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

/// The queries see every enabled collider, triggers included, where it is at this moment.
namespace Physics {

/// Whether colliders on `layer` and on any of `others` meet, in triggers and in collisions. At first
/// every layer touches every other. The setting holds across scenes.
void SetLayersTouch(Layer layer, LayerMask others, bool touch);
bool LayersTouch(Layer a, Layer b);

/// The nearest collider on those layers that the ray enters from outside.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = LayerMask::All(),
                              float maxDistance = std::numeric_limits<float>::infinity());

/// The colliders on those layers that reach into the sphere, in the order they were enabled.
std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius,
                                         LayerMask layers = LayerMask::All());

}  // namespace Physics

}  // namespace wl
