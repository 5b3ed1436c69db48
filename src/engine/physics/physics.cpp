/*
 * Answers questions about the scene from the volumes that PhysicsSystem keeps. Both queries fetch
 * CurrentVolumes, which refreshes each volume first, then filter by layer before the costlier
 * shape test. The layer settings pass straight through to the system.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_system.h"
#include "engine/world/object.h"

namespace wl {

void Physics::SetLayersTouch(Layer layer, LayerMask others, bool touch) {
    GetSystem<PhysicsSystem>().SetLayersTouch(layer, others, touch);
}

bool Physics::LayersTouch(Layer a, Layer b) { return GetSystem<PhysicsSystem>().LayersTouch(a, b); }

std::optional<RayHit> Physics::Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    // A direction of length zero normalizes to NaN, which the check below turns into no hit.
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    if (!IsFinite(unit.origin) || !IsFinite(unit.direction)) return std::nullopt;

    std::optional<RayHit> nearest;
    for (const auto& volume : GetSystem<PhysicsSystem>().CurrentVolumes()) {
        if (!layers.Has(volume->Owner().Obj().GetLayer())) continue;
        const std::optional<float> distance = volume->Intersect(unit, maxDistance);
        // On a tie the collider enabled earlier stays, as the volumes run in that order: a second
        // hit at distance 2 does not replace the first.
        if (!distance || (nearest && nearest->distance <= *distance)) continue;
        nearest = RayHit{volume->Owner(), unit.origin + unit.direction * *distance, *distance};
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (const auto& volume : GetSystem<PhysicsSystem>().CurrentVolumes()) {
        if (layers.Has(volume->Owner().Obj().GetLayer()) && volume->IsWithin(radius, center)) {
            found.emplace_back(volume->Owner());
        }
    }
    return found;
}

}  // namespace wl
