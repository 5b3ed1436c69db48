#pragma once

#include <DetourCrowd.h>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/path_agent.h"
#include "engine/physics/body.h"

namespace wl {

/// The walkable polygons and the crowd on them, made anew whenever the layout changes.
struct Terrain {
    std::unique_ptr<NavMesh> mesh;
    dtCrowd crowd;
    float height = 0;
};

/// Ties an enabled agent to its place in the crowd, which it gives up while its body is thrown.
class Walker {
public:
    explicit Walker(PathAgent& agent) : m_agent(&agent) {}

    PathAgent& Owner() const { return *m_agent; }

    /// Hands the crowd what game code has changed since the last frame.
    void BeforeUpdate(Terrain& terrain, LayerMask passingLayers);
    /// Hands the object the crowd's move.
    void AfterUpdate(Terrain& terrain, float seconds);
    void Leave(Terrain& terrain);
    /// The crowd is about to be replaced; it will join the next one at the speed it has.
    void ForgetPlace() { m_place = kNowhere; }

private:
    static constexpr int kNowhere = -1;

    void Join(Terrain& terrain);
    void FollowObject(Terrain& terrain);
    void Route(Terrain& terrain);
    void Stand(Terrain& terrain);
    void SlideTo(Terrain& terrain, const Vec3& point);
    void WatchProgress(const dtCrowdAgent& member, float seconds);
    void Face(const Vec3& direction, float seconds);
    dtCrowdAgentParams Params(bool passesOthers) const;

    PathAgent* m_agent;
    Ref<Body> m_body;
    int m_place = kNowhere;
    Vec3 m_position;  // Where the object was left.
    Vec3 m_post;      // Where it last stopped, or was put.
    Vec3 m_velocity;
    float m_heldUpFor = 0;
    float m_squeezeLeft = 0;
    std::optional<Vec3> m_goal;  // The walkable point it is heading for.
};

}  // namespace wl
