#pragma once

#include "engine/world/component.h"
#include "engine/world/math.h"

namespace wl {

/// A box in its object's axes that shapes where agents can walk, for as long as it is enabled. It follows
/// the object's position, yaw and scale. Each change costs a few milliseconds, so do not animate one.
class NavArea : public Component {
public:
    Vec3 m_size;
    Vec3 m_center;

protected:
    enum class Kind { Surface, BoxObstacle, RoundObstacle };

    NavArea(Kind kind, const Vec3& size, const Vec3& center) : m_size(size), m_center(center), m_kind(kind) {}

private:
    friend class NavSystem;

    void OnEnable() override;
    void OnDisable() override;

    Kind m_kind;
};

/// Agents walk on the top of this box. Several may overlap to form one field, all at the same height.
class NavSurface : public NavArea {
public:
    explicit NavSurface(const Vec3& size, const Vec3& center = {}) : NavArea(Kind::Surface, size, center) {}

    /// The nearest point within this box's outline, at the height given. Obstacles play no part.
    Vec3 Confine(const Vec3& point) const;
};

/// Agents walk round this, at a small distance, if it stands on the surface or within a step of it.
/// Those it appears over are put beside it. Add a `Collider` as well to stop thrown bodies.
class NavObstacle : public NavArea {
public:
    enum class Outline { Box, Round };

    explicit NavObstacle(const Vec3& size, const Vec3& center = {}, Outline outline = Outline::Box)
        : NavArea(outline == Outline::Box ? Kind::BoxObstacle : Kind::RoundObstacle, size, center) {}
};

}  // namespace wl
