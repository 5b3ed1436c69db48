/*
 * Puts areas on the navigation system's list while they are enabled, and confines points to a
 * surface's box.
 */
#include "engine/nav/nav_area.h"

#include "engine/nav/nav_system.h"
#include "engine/world/object.h"

namespace wl {

void NavArea::OnEnable() { GetSystem<NavSystem>().Add(*this); }

void NavArea::OnDisable() { GetSystem<NavSystem>().Remove(*this); }

Vec3 NavSurface::Confine(const Vec3& point) const {
    // Clamping in the object's own axes lets a turned or scaled box keep its true outline.
    const Vec3 local = Obj().ToLocal(point);
    const Vec3 inside = glm::clamp(local, m_center - m_size / 2.f, m_center + m_size / 2.f);
    return Obj().ToWorld({inside.x, local.y, inside.z});
}

}  // namespace wl
