#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

#include "engine/physics/collider.h"

namespace wl {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// The shape in world space of an enabled collider.
class Volume {
public:
    Volume(Collider& collider, std::uint64_t id);

    Collider& Owner() const { return m_collider; }
    /// Rises with each collider that is enabled, which gives reports a repeatable order.
    std::uint64_t Id() const { return m_id; }

    /// Catches up with the collider and its object. One whose pose makes no sense touches nothing.
    void Update();

    /// Whether the two are no further apart than `gap`.
    bool IsWithin(float gap, const Volume& other) const;
    bool IsWithin(float gap, const Vec3& point) const;
    /// How far along the ray, whose direction has length 1, it enters the shape.
    std::optional<float> Intersect(const Ray& ray, float maxDistance);

    float Top() const { return m_max.y; }
    btCollisionObject& Solid() { return m_solid; }

private:
    void Reshape(const Vec3& halfSize);
    bool BoundsReach(const Vec3& min, const Vec3& max, float gap) const;
    float GapTo(const btConvexShape& shape, const btTransform& pose) const;

    Collider& m_collider;
    std::uint64_t m_id;
    std::unique_ptr<btConvexInternalShape> m_shape;
    btCollisionObject m_solid;
    Vec3 m_halfSize;
    Vec3 m_min;
    Vec3 m_max;
    bool m_sound = true;
};

}  // namespace wl
