/*
 * Stores an agent's wishes and registers it with the navigation system while it is enabled; the
 * walking itself is done by its walker.
 */
#include "engine/nav/path_agent.h"

#include "engine/nav/nav_system.h"
#include "engine/world/log.h"
#include "engine/world/object.h"

namespace wl {

void PathAgent::SetDestination(const Vec3& destination) {
    if (!IsFinite(destination)) {
        return Log::Warning("\"{}\" was given a destination that is not a point", Obj().Name());
    }
    // Only noted here: the walker plans the route when it next updates. A rejected destination
    // leaves the previous one in force.
    m_destination = destination;
    m_needsRoute = true;
}

void PathAgent::SetPassingLayers(LayerMask layers) { GetSystem<NavSystem>().SetPassingLayers(layers); }

void PathAgent::OnEnable() { GetSystem<NavSystem>().Add(*this); }

void PathAgent::OnDisable() { GetSystem<NavSystem>().Remove(*this); }

}  // namespace wl
