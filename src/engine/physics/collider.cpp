/*
 * Registers enabled colliders with the physics system and applies the object's scale to each
 * shape's size.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics_system.h"

namespace wl {

void Collider::OnEnable() { GetSystem<PhysicsSystem>().Add(*this); }

void Collider::OnDisable() { GetSystem<PhysicsSystem>().Remove(*this); }

Vec3 SphereCollider::HalfSize(const Vec3& scale) const {
    // A sphere has to stay round, so the largest scale counts: radius 0.5 under (1, 3, 2) gives
    // 1.5.
    return Vec3(m_radius * std::max({scale.x, scale.y, scale.z}));
}

Vec3 CapsuleCollider::HalfSize(const Vec3& scale) const {
    const float radius = m_radius * std::max(scale.x, scale.z);
    // Never lower than its caps: radius 1 with height 1 still gives a half height of 1.
    return {radius, std::max(radius, m_height * scale.y / 2), radius};
}

Vec3 BoxCollider::HalfSize(const Vec3& scale) const { return glm::abs(m_size) * scale / 2.f; }

}  // namespace wl
