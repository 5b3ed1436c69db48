/*
 * Runs navigation once a frame for the areas and agents that have registered. It first works out
 * the layout the areas describe now, and replaces mesh and crowd together if that differs from the
 * one last built. Then it moves the crowd in short steps; before each, the walkers pass on what
 * game code wants, and after each they place their objects. Agents outlive a rebuild because their
 * walkers forget their places and join the new crowd.
 */
#include "engine/nav/nav_system.h"

#include <algorithm>
#include <cmath>

#include "engine/world/clock.h"
#include "engine/world/object.h"

namespace wl {
namespace {

constexpr int kRoundCorners = 12;
/// An obstacle blocks when it comes this close to the surface's height.
constexpr float kStepHeight = 0.5f;
/// Areas further out than this are left out.
constexpr float kWorldLimit = 1e5f;
// Given to the crowd as its largest agent radius, from which it sizes its neighbour search.
constexpr float kTypicalRadius = 0.6f;
/// The crowd overshoots corners on longer steps.
constexpr float kLongestStep = 0.05f;

float HalfHeight(const NavArea& area) { return std::abs(area.m_size.y * area.Obj().Scale().y) / 2; }

float MiddleHeight(const NavArea& area) { return area.Obj().ToWorld(area.m_center).y; }

// Tests a full size either way from the centre, twice as far as the box reaches. A position that
// is not a number fails the comparison, which keeps it out of the mesh.
bool IsInWorld(const NavArea& area) {
    return glm::length(area.Obj().ToWorld(area.m_center + area.m_size)) < kWorldLimit &&
           glm::length(area.Obj().ToWorld(area.m_center - area.m_size)) < kWorldLimit;
}

/// Fewer samples than the library's default, which steer just as well on an open field.
void UseLightAvoidance(dtCrowd& crowd) {
    // Slot 0 is the one the walkers use, since they leave the avoidance type in their parameters
    // at 0.
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.horizTime = 1;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &params);
}

}  // namespace

void NavSystem::Remove(const PathAgent& agent) {
    const auto isIts = [&](const Walker& walker) { return &walker.Owner() == &agent; };
    const auto walker = std::ranges::find_if(m_walkers, isIts);
    // The place in the crowd must be given up before the walker is erased, as destroying a walker
    // does not do it. The agent must have been added earlier.
    if (m_terrain) walker->Leave(*m_terrain);
    m_walkers.erase(walker);
}

void NavSystem::OnMoveAgents() {
    // A delta of 0 would give no steps and a division by zero below.
    if (m_walkers.empty() || Clock::Delta() <= 0) return;

    NavLayout layout = CurrentLayout();
    // The agent count is the crowd's capacity, not the number in use. A crowd built for 10 walkers
    // has 74 places, so the 75th walker brings a new one.
    const bool crowdIsFull = m_terrain && std::ssize(m_walkers) > m_terrain->crowd.getAgentCount();
    if (layout != m_layout || crowdIsFull) {
        // Stored even if nothing turns out to be walkable, so the same failing layout is not built
        // again, with another warning, each frame.
        m_layout = std::move(layout);
        Rebuild();
    }
    if (!m_terrain) return;

    // A frame of 0.12 seconds becomes 3 steps of 0.04.
    const int steps = static_cast<int>(std::ceil(Clock::Delta() / kLongestStep));
    const float seconds = Clock::Delta() / static_cast<float>(steps);
    for (int step = 0; step < steps; ++step) {
        for (Walker& walker : m_walkers) walker.BeforeUpdate(*m_terrain, m_passingLayers);
        m_terrain->crowd.update(seconds, nullptr);
        for (Walker& walker : m_walkers) walker.AfterUpdate(*m_terrain, seconds);
    }
}

// Corners run from -1 to 1 and are scaled by half the size. They must go round in order and stay
// convex for the mesh builder; a round area gets 12 corners, 30 degrees apart.
Outline NavSystem::OutlineOf(const NavArea& area) {
    Outline outline{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    if (area.m_kind == NavArea::Kind::RoundObstacle) {
        outline.resize(kRoundCorners);
        for (int i = 0; i < kRoundCorners; ++i)
            outline[i] = YawRotation(360.f * i / kRoundCorners) * kForward;
    }
    for (Vec3& corner : outline) {
        corner = area.Obj().ToWorld(area.m_center + corner * area.m_size / 2.f);
        corner.y = 0;
    }
    return outline;
}

NavLayout NavSystem::CurrentLayout() const {
    NavLayout layout;
    for (const NavArea* area : m_areas) {
        if (area->m_kind != NavArea::Kind::Surface || !IsInWorld(*area)) continue;
        layout.surfaces.push_back(OutlineOf(*area));
        layout.height = MiddleHeight(*area) + HalfHeight(*area);
    }
    // Needs the height found by the first loop. An obstacle 2 high has a half height of 1, so it
    // blocks while its middle is within 1.5 of the surface, which puts its underside at most 0.5
    // above.
    for (const NavArea* area : m_areas) {
        if (area->m_kind == NavArea::Kind::Surface || !IsInWorld(*area)) continue;
        if (std::abs(MiddleHeight(*area) - layout.height) <= HalfHeight(*area) + kStepHeight) {
            layout.obstacles.push_back(OutlineOf(*area));
        }
    }
    return layout;
}

void NavSystem::Rebuild() {
    // Places are indices into the old crowd, so they are dropped before it goes.
    for (Walker& walker : m_walkers) walker.ForgetPlace();
    m_terrain.reset();
    std::unique_ptr<NavMesh> mesh = NavMesh::Build(m_layout);
    if (!mesh) return;

    m_terrain = std::make_unique<Terrain>();
    m_terrain->mesh = std::move(mesh);
    m_terrain->height = m_layout.height;
    const int capacity = static_cast<int>(m_walkers.size()) + 64;
    m_terrain->crowd.init(capacity, kTypicalRadius, &m_terrain->mesh->Polygons());
    // Has to follow `init`, which fills in the library's defaults.
    UseLightAvoidance(m_terrain->crowd);
}

}  // namespace wl
