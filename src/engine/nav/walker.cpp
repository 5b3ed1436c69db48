#include "engine/nav/walker.h"

#include <cmath>

#include <DetourCommon.h>

#include "engine/world/object.h"

namespace wl {
namespace {

constexpr float kAcceleration = 30;
constexpr float kTurnRate = 720;  // Degrees a second.
/// The crowd only ever slows toward a goal; this last stretch is taken in one step.
constexpr float kArrivalDistance = 0.06f;
/// A longer move by game code is a jump to another place rather than a push.
constexpr float kLongestSlide = 1;

// Avoidance alone waits for ever behind a row of standing agents. One that has been held to under a
// share of its speed for a moment makes itself slim and pushes on for a stretch. If it stops on the way
// it stays slim, or the row would push it straight out again.
constexpr float kHeldUpShare = 0.7f;
constexpr float kPatienceSeconds = 0.2f;
constexpr float kSqueezeDistance = 1.5f;
constexpr float kSqueezedShare = 0.3f;

Vec3 Flat(const float* point) { return {point[0], 0, point[2]}; }

}  // namespace

void Walker::BeforeUpdate(Terrain& terrain, LayerMask passingLayers) {
    // Until the first-frame calls, game code may still switch the agent off or place the object.
    if (!m_agent->HasStarted()) return;
    if (m_place == kNowhere) m_body = m_agent->Obj().Get<Body>();
    if (m_body && m_body->IsThrown()) return Leave(terrain);

    if (m_place != kNowhere && m_agent->Obj().Position() != m_position) FollowObject(terrain);
    if (m_place == kNowhere) Join(terrain);
    if (m_place == kNowhere) return;
    if (std::exchange(m_agent->m_needsRoute, false)) Route(terrain);

    dtCrowdAgent& member = *terrain.crowd.getEditableAgent(m_place);
    member.params = Params(passingLayers.Has(m_agent->Obj().GetLayer()));
    if (member.params.maxSpeed == 0) {
        dtVset(member.vel, 0, 0, 0);
    } else if (m_goal && member.nneis > 0 && m_squeezeLeft <= 0) {
        // Avoidance picks among sampled directions, which would make a lone agent weave.
        member.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
}

void Walker::AfterUpdate(Terrain& terrain, float seconds) {
    if (m_place == kNowhere) return;
    dtCrowdAgent& member = *terrain.crowd.getEditableAgent(m_place);

    if (!m_goal || member.params.maxSpeed == 0) {
        Stand(terrain);
    } else if (Distance(Flat(member.npos), *m_goal) > kArrivalDistance) {
        Face(Flat(member.vel), seconds);
        WatchProgress(member, seconds);
        m_post = Flat(member.npos);
    } else {
        SlideTo(terrain, *m_goal);
        dtVset(member.vel, 0, 0, 0);
        terrain.crowd.resetMoveTarget(m_place);
        m_post = *std::exchange(m_goal, std::nullopt);
        dtVcopy(member.npos, &m_post.x);
    }
    m_velocity = Flat(member.vel);
    m_agent->Obj().SetPosition({member.npos[0], terrain.height, member.npos[2]});
    m_position = m_agent->Obj().Position();
}

void Walker::Stand(Terrain& terrain) {
    // It makes room for others, but is not carried along by them.
    const Vec3 pushedTo = Flat(terrain.crowd.getAgent(m_place)->npos);
    const Vec3 allowed = MoveTowards(m_post, pushedTo, m_agent->m_radius);
    if (allowed != pushedTo) SlideTo(terrain, allowed);
}

void Walker::SlideTo(Terrain& terrain, const Vec3& point) {
    dtCrowdAgent& member = *terrain.crowd.getEditableAgent(m_place);
    member.corridor.movePosition(&point.x, &terrain.mesh->Query(), terrain.crowd.getFilter(0));
    dtVcopy(member.npos, member.corridor.getPos());
}

void Walker::Leave(Terrain& terrain) {
    if (m_place != kNowhere) terrain.crowd.removeAgent(std::exchange(m_place, kNowhere));
    m_velocity = {};
}

void Walker::Join(Terrain& terrain) {
    const NavPoint start = terrain.mesh->Nearest(m_agent->Obj().Position());
    const dtCrowdAgentParams params = Params(false);
    m_place = terrain.crowd.addAgent(&start.position.x, &params);
    if (m_place == kNowhere) return;

    dtVcopy(terrain.crowd.getEditableAgent(m_place)->vel, &m_velocity.x);
    m_post = start.position;
    m_goal.reset();
    m_agent->m_needsRoute = m_agent->m_destination.has_value();
}

void Walker::FollowObject(Terrain& terrain) {
    const Vec3 position = m_agent->Obj().Position();
    if (!(Distance(position, m_position) <= kLongestSlide)) return Leave(terrain);

    SlideTo(terrain, Flat(&position.x));
    m_post = Flat(terrain.crowd.getAgent(m_place)->npos);
}

void Walker::Route(Terrain& terrain) {
    const dtCrowdAgent& member = *terrain.crowd.getAgent(m_place);
    const NavPoint start{member.corridor.getFirstPoly(), Flat(member.npos)};
    const NavPoint goal = terrain.mesh->NearestReachable(*m_agent->m_destination, start);
    if (m_goal == goal.position) return;
    m_goal = goal.position;
    terrain.crowd.requestMoveTarget(m_place, goal.polygon, &goal.position.x);
}

void Walker::WatchProgress(const dtCrowdAgent& member, float seconds) {
    const Vec3 wanted = Flat(member.dvel);
    const Vec3 made = (Flat(member.npos) - Flat(&m_position.x)) / seconds;
    const bool heldUp = member.nneis > 0 && glm::dot(made, wanted) < kHeldUpShare * glm::dot(wanted, wanted);
    m_heldUpFor = heldUp ? m_heldUpFor + seconds : std::fmax(m_heldUpFor - seconds, 0.f);
    m_squeezeLeft -= member.params.maxSpeed * seconds;
    if (m_heldUpFor > kPatienceSeconds) {
        m_heldUpFor = 0;
        m_squeezeLeft = kSqueezeDistance;
    }
}

void Walker::Face(const Vec3& direction, float seconds) {
    // A creeping agent is being jostled, and would twitch if it faced each nudge.
    if (glm::length(direction) < 0.2f * m_agent->m_maxSpeed) return;
    Object& object = m_agent->Obj();
    const float yaw = YawOf(object.Forward());
    const float turn = std::remainder(YawOf(direction) - yaw, 360.f);
    object.SetRotation(YawRotation(yaw + glm::clamp(turn, -kTurnRate * seconds, kTurnRate * seconds)));
}

dtCrowdAgentParams Walker::Params(bool passesOthers) const {
    dtCrowdAgentParams params{};
    params.radius = std::fmax(m_agent->m_radius * (m_squeezeLeft > 0 ? kSqueezedShare : 1), 0.05f);
    // Two agents notice each other only when their heights add up to more than their vertical distance.
    params.height = passesOthers ? -2 : 1;
    params.maxAcceleration = kAcceleration;
    params.maxSpeed = std::fmax(m_agent->m_maxSpeed, 0.f);
    params.collisionQueryRange = params.radius * 2 + 1;
    params.pathOptimizationRange = 10;
    params.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return params;
}

}  // namespace wl
