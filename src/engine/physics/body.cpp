/*
 * Hands forces on to the physics system, and ends a flight when the body is disabled during it.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics_system.h"
#include "engine/world/log.h"
#include "engine/world/object.h"

namespace wl {

void Body::AddForce(const Vec3& force) {
    if (!IsRunning()) return;
    // Dividing first also catches a mass of 0 and a quotient that overflows.
    if (!IsFinite(force / m_mass)) {
        return Log::Warning("A force on \"{}\" is ignored: it gives no finite speed", Obj().Name());
    }
    GetSystem<PhysicsSystem>().Push(*this, force);
}

void Body::OnDisable() {
    if (m_thrown) GetSystem<PhysicsSystem>().EndFlight(*this);
}

}  // namespace wl
