#pragma once

#include <memory>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "engine/world/math.h"

namespace wl {

/// A convex outline on the ground, as points at height 0.
using Outline = std::vector<Vec3>;

struct NavLayout {
    std::vector<Outline> surfaces;
    std::vector<Outline> obstacles;
    float height = 0;  ///< Of the surfaces in the world.

    bool operator==(const NavLayout&) const = default;
};

/// A walkable point and the polygon that holds it.
struct NavPoint {
    dtPolyRef polygon;
    Vec3 position;
};

/// The walkable polygons of a layout. They lie flat, so all queries ignore the height.
class NavMesh {
public:
    /// Null when nothing of the layout is walkable.
    static std::unique_ptr<NavMesh> Build(const NavLayout& layout);

    dtNavMesh& Polygons() { return m_mesh; }
    dtNavMeshQuery& Query() { return m_query; }

    NavPoint Nearest(const Vec3& point) const;
    /// The nearest that can be walked to from `start`; of several sides of an obstacle, the near one.
    NavPoint NearestReachable(const Vec3& point, const NavPoint& start) const;

private:
    void FindIslands();
    NavPoint ClosestOn(std::size_t polygon, const Vec3& point) const;
    NavPoint Best(const Vec3& point, const NavPoint* start) const;
    const dtMeshTile& Tile() const { return *m_mesh.getTile(0); }

    dtNavMesh m_mesh;
    dtNavMeshQuery m_query;
    std::vector<int> m_islands;  // By polygon: those with the same number are connected.
};

}  // namespace wl
