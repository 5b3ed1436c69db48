#pragma once

#include <memory>
#include <vector>

#include "engine/nav/nav_area.h"
#include "engine/nav/walker.h"
#include "engine/world/system.h"

namespace wl {

/// Keeps the terrain in step with the enabled areas, and moves the enabled agents over it.
class NavSystem : public System {
public:
    void Add(NavArea& area) { m_areas.push_back(&area); }
    void Remove(NavArea& area) { std::erase(m_areas, &area); }
    void Add(PathAgent& agent) { m_walkers.emplace_back(agent); }
    void Remove(const PathAgent& agent);
    void SetPassingLayers(LayerMask layers) { m_passingLayers = layers; }

    void OnMoveAgents() override;

private:
    static Outline OutlineOf(const NavArea& area);
    NavLayout CurrentLayout() const;
    void Rebuild();

    std::vector<NavArea*> m_areas;
    std::vector<Walker> m_walkers;
    LayerMask m_passingLayers;
    NavLayout m_layout;
    std::unique_ptr<Terrain> m_terrain;  // Null while nothing is walkable.
};

}  // namespace wl
