/*
 * Turns a layout of flat outlines into walkable polygons and answers nearest-point queries on
 * them. Building runs in one direction: the outlines are drawn into a grid of cells, obstacles and
 * margins are cut away, what is left becomes polygons, and these are packed into a single Detour
 * tile. The polygons are then numbered by connected island. Queries scan the polygons one by one
 * and use the island numbers to leave out places that cannot be walked to.
 */
#include "engine/nav/nav_mesh.h"

#include <algorithm>
#include <limits>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/world/log.h"

namespace wl {
namespace {

constexpr float kFinestCell = 0.15f;
/// A larger field gets coarser cells, so that a rebuild never stalls the game.
constexpr float kMostCellsAcross = 256;
/// Between an agent's centre and any edge.
constexpr int kClearanceCells = 2;
/// A pocket smaller than this is no place to put an agent.
constexpr int kSmallestIslandCells = 40;
// Headroom and climb below are counted in these units, so a climb of 2 is 0.02 in height. That is
// enough because the whole field lies at height 0.
constexpr float kCellHeight = 0.01f;
constexpr int kHeadroom = 3;
constexpr int kClimb = 2;
/// How much the walk there counts against a point's distance from the destination.
constexpr float kDetourWeight = 0.25f;
constexpr float kFar = std::numeric_limits<float>::infinity();

// Recast's objects must go back through its own free functions, and this does so on each early
// return.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Returns false when the grid has fewer cells than the smallest island needs, since no polygon
// could come of it.
bool Rasterize(rcContext& context, const std::vector<Outline>& surfaces, rcHeightfield& field) {
    Vec3 min(kFar);
    Vec3 max(-kFar);
    for (const Outline& surface : surfaces) {
        for (const Vec3& corner : surface) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    }
    // The corners are all at height 0, so the grid's box is given its height here.
    max.y = 1;
    // Up to 38.4 units across (256 cells of 0.15) the finest cell is used; a field 102.4 across
    // gets cells of 0.4. The clearance is counted in cells and so grows with them, from 0.3 to 0.8
    // in this example.
    const float cell = std::max(kFinestCell, std::max(max.x - min.x, max.z - min.z) / kMostCellsAcross);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&min.x, &max.x, cell, &width, &depth);
    if (width * depth < kSmallestIslandCells) return false;
    if (!rcCreateHeightfield(&context, field, width, depth, &min.x, &max.x, cell, kCellHeight)) return false;

    for (const Outline& surface : surfaces) {
        // Splits the convex outline into a fan around its first corner: four corners give the
        // triangles 0-1-2 and 0-2-3.
        for (std::size_t i = 2; i < surface.size(); ++i) {
            rcRasterizeTriangle(&context, &surface[0].x, &surface[i - 1].x, &surface[i].x, RC_WALKABLE_AREA,
                                field);
        }
    }
    return true;
}

bool Triangulate(const NavLayout& layout, rcPolyMesh& polygons) {
    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);

    if (!Rasterize(context, layout.surfaces, *field)) return false;
    if (!rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *field, *cells)) return false;
    // Obstacles have to be cut out before the erosion below, which then keeps the clearance from
    // their edges as well as from the rim of the surface. The range from -1 to 1 encloses the
    // ground at height 0.
    for (const Outline& obstacle : layout.obstacles) {
        rcMarkConvexPolyArea(&context, &obstacle[0].x, static_cast<int>(obstacle.size()), -1, 1, RC_NULL_AREA,
                             *cells);
    }
    return rcErodeWalkableArea(&context, kClearanceCells, *cells) && rcBuildDistanceField(&context, *cells) &&
           rcBuildRegions(&context, *cells, 0, kSmallestIslandCells, 400) &&
           rcBuildContours(&context, *cells, 1, 0, *contours) && contours->nconts > 0 &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons);
}

bool Assemble(rcPolyMesh& polygons, dtNavMesh& mesh) {
    // The default query filter passes only polygons with some flag set, so with flags of 0 no
    // agent could enter them.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableClimb = 1;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Once the tile is added, the mesh owns the data and frees it.
    return dtCreateNavMeshData(&params, &data, &size) &&
           dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Build(const NavLayout& layout) {
    if (layout.surfaces.empty()) return nullptr;

    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    auto built = std::make_unique<NavMesh>();
    if (!Triangulate(layout, *polygons) || !Assemble(*polygons, built->m_mesh)) {
        Log::Warning("Nothing of the navigation surface is walkable");
        return nullptr;
    }
    // The query keeps a pointer to the mesh beside it, so it is set up only after the mesh is in
    // its final place on the heap.
    built->m_query.init(&built->m_mesh, 64);
    built->FindIslands();
    return built;
}

// Flood fill over shared edges. An island's number is the lowest polygon index in it: if 0 and 1
// touch and 2 stands alone, the numbers are 0, 0, 2.
void NavMesh::FindIslands() {
    m_islands.assign(Tile().header->polyCount, -1);
    for (int seed = 0; seed < Tile().header->polyCount; ++seed) {
        std::vector<int> open{seed};
        while (!open.empty()) {
            const int index = open.back();
            open.pop_back();
            if (m_islands[index] >= 0) continue;
            m_islands[index] = seed;
            const dtPoly& polygon = Tile().polys[index];
            for (int edge = 0; edge < polygon.vertCount; ++edge) {
                // Detour stores a neighbour's index plus one, and 0 for an edge with nothing
                // beyond it.
                const int neighbour = polygon.neis[edge] - 1;
                if (neighbour >= 0) open.push_back(neighbour);
            }
        }
    }
}

// A point that is already inside the polygon comes back unchanged apart from its height; one
// outside moves to the nearest edge.
NavPoint NavMesh::ClosestOn(std::size_t polygon, const Vec3& point) const {
    NavPoint closest{m_mesh.getPolyRefBase(&Tile()) | static_cast<dtPolyRef>(polygon), {}};
    m_query.closestPointOnPolyBoundary(closest.polygon, &point.x, &closest.position.x);
    closest.position.y = 0;
    return closest;
}

NavPoint NavMesh::Nearest(const Vec3& point) const { return Best(point, nullptr); }

NavPoint NavMesh::NearestReachable(const Vec3& point, const NavPoint& start) const {
    return Best(point, &start);
}

NavPoint NavMesh::Best(const Vec3& point, const NavPoint* start) const {
    const Vec3 flat{point.x, 0, point.z};
    // This fallback is returned when no cost compares as smaller, as with a point that is not
    // finite. Polygon 0 exists, because a mesh without polygons is not built.
    NavPoint best = start ? *start : ClosestOn(0, {});
    float bestCost = kFar;
    for (std::size_t polygon = 0; polygon < m_islands.size(); ++polygon) {
        if (start && m_islands[polygon] != m_islands[m_mesh.decodePolyIdPoly(start->polygon)]) continue;
        const NavPoint candidate = ClosestOn(polygon, flat);
        float cost = Distance(candidate.position, flat);
        // Take two sides of an obstacle, both 1 from the destination but 8 and 10 from the start:
        // they cost 3 and 3.5, so the near side wins. With a weight below 1, a destination that is
        // itself reachable still beats any other point.
        if (start) cost += kDetourWeight * Distance(candidate.position, start->position);
        if (cost < bestCost) {
            bestCost = cost;
            best = candidate;
        }
    }
    return best;
}

}  // namespace wl
