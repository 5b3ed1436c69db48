#pragma once

#include "engine/world/component.h"
#include "engine/world/math.h"

namespace wl {

class Collider;

/// Derive a component from this too, and it hears of the contacts of its own object's colliders.
/// Reports come in the fixed steps; anything may be created, disabled or destroyed inside one.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    /// Two colliders, at least one of them a trigger, began to overlap. Both sides are told, whether or
    /// not either moves or has a `Body`. An object never touches its own ancestors.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// They parted, or one was disabled. Nothing is reported about a destroyed one.
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// This object's `Body`, moved by a force, came down on or ran into a solid collider.
    virtual void OnCollisionBegin(Collider& /*other*/) {}
};

/// A volume that follows its object's pose, scale, layer and activity; `SetEnabled` switches it. The
/// fields are in the object's own axes and may be changed at any time.
///
///     object.Add<SphereCollider>(2.f).m_isTrigger = true;
class Collider : public Component {
public:
    /// A trigger reports overlaps and stops nothing.
    bool m_isTrigger = false;
    Vec3 m_center;

protected:
    enum class Shape { Sphere, Capsule, Box };

    Collider(Shape shape, const Vec3& center) : m_center(center), m_shape(shape) {}

private:
    friend class Volume;

    /// Half the size along each axis, once the object's scale is applied.
    virtual Vec3 HalfSize(const Vec3& scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    Shape m_shape;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const Vec3& center = {})
        : Collider(Shape::Sphere, center), m_radius(radius) {}

    float m_radius;

private:
    Vec3 HalfSize(const Vec3& scale) const override;
};

/// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, const Vec3& center = {})
        : Collider(Shape::Capsule, center), m_radius(radius), m_height(height) {}

    float m_radius;
    float m_height;

private:
    Vec3 HalfSize(const Vec3& scale) const override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& size = Vec3(1), const Vec3& center = {})
        : Collider(Shape::Box, center), m_size(size) {}

    Vec3 m_size;

private:
    Vec3 HalfSize(const Vec3& scale) const override;
};

}  // namespace wl
