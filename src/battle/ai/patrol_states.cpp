/*
 * Moves entities along a route until a target turns up. Reason engages a target or, without one,
 * checks progress; Action sends the controller to the current waypoint. Ground units and fliers
 * pick a lane entry first and then the route's end, whereas minions consume the route from the
 * front. The route is shared, so points used up here are gone for its other holders too.
 */
#include "battle/ai/patrol_states.h"

#include "battle/entity/entity_controller.h"
#include "engine/nav/path_agent.h"

namespace wl {

AIStatePatrolBase::AIStatePatrolBase(Object& trans, float fDetectDist, float fAttackDist, Route listWayPoint)
    : AIStateBase(EAIStateID::Patrol, trans), m_fDetectDist(fDetectDist), m_fAttackDist(fAttackDist) {
    m_listWayPoint = std::move(listWayPoint);
}

void AIStatePatrolBase::Engage(const EntityController& cTarget) {
    const float distance = Measure(cTarget);
    // Both limits are exclusive: with a reach of 2 and a sight of 6, a target at 2 is chased and
    // one at 6 is ignored.
    if (distance < m_fAttackDist) {
        m_Controller->SetTransition(ETransition::Fight);
    } else if (distance < m_fDetectDist) {
        m_Controller->SetTransition(ETransition::Detected);
    }
}

bool AIStatePatrolBase::IsAtWayPoint() const { return Distance(m_Trans->Position(), m_vCurWayPoint) < 1; }

bool AIStatePatrolBase::IsPastWayPoint() const {
    const float z = m_Trans->Position().z;
    const ETeam eTeam = m_Controller->TeamType;
    // Blue advances toward lower z and Red toward higher. A Blue unit at z 10 is past a waypoint
    // at z 12, even if it went by at a distance. Other teams have to come within 1.
    return IsAtWayPoint() || (eTeam == ETeam::Blue && m_vCurWayPoint.z > z) ||
           (eTeam == ETeam::Red && m_vCurWayPoint.z < z);
}

void AIStatePatrolBase::HeadForWayPoint() {
    m_Controller->SetDestination(m_vCurWayPoint);
    m_Controller->Trace();
}

// On foot

AIStatePatrol::AIStatePatrol(Object& trans, float fDetectDist, float fAttackDist, Route listWayPoint,
                             WithoutFirstWayPoint)
    : AIStatePatrolBase(trans, fDetectDist, fAttackDist, std::move(listWayPoint)),
      m_PathAgent(trans.Get<PathAgent>()) {}

AIStatePatrol::AIStatePatrol(Object& trans, float fDetectDist, float fAttackDist, Route listWayPoint)
    : AIStatePatrol(trans, fDetectDist, fAttackDist, std::move(listWayPoint), WithoutFirstWayPoint{}) {
    // The tagged constructor leaves this choice out, so that a minion can make its own.
    AIStateBase::GetWayPoint(false);
}

void AIStatePatrol::Reason(EntityController* cTarget) {
    if (m_Controller->IsDead()) return;
    cTarget ? Engage(*cTarget) : CheckWayPoint();
}

void AIStatePatrol::Action(EntityController*) {
    if (!m_PathAgent) return;
    // Checked before heading off, so that the destination is the updated waypoint.
    CheckWayPoint();
    HeadForWayPoint();
}

// Along a lane

AIStatePatrolMinion::AIStatePatrolMinion(Object& trans, float fDetectDist, float fAttackDist,
                                         Route listWayPoint)
    : AIStatePatrol(trans, fDetectDist, fAttackDist, std::move(listWayPoint), WithoutFirstWayPoint{}) {
    AIStatePatrolMinion::GetWayPoint(false);
}

void AIStatePatrolMinion::GetWayPoint(bool bNext) {
    std::vector<Vec3>& route = *m_listWayPoint;
    if (route.empty()) return;
    m_vCurWayPoint = route.front();
    // The constructor reads the front without removing it. For a route A, B, C the first pass of A
    // therefore yields A again and removes it, and the next check yields B. Once the route is
    // empty, the last waypoint stays.
    if (bNext) route.erase(route.begin());
}

void AIStatePatrolMinion::CheckWayPoint() {
    // Nothing is called before the waypoint is passed: after an advance the front is already the
    // following point, so even GetWayPoint(false) would skip ahead.
    if (IsPastWayPoint()) GetWayPoint(true);
}

// In the air

AIStatePatrolAir::AIStatePatrolAir(Object& trans, float fDetectDist, float fAttackDist, Route listWayPoint)
    : AIStatePatrolBase(trans, fDetectDist, fAttackDist, std::move(listWayPoint)) {
    AIStateBase::GetWayPoint(false);
}

void AIStatePatrolAir::Reason(EntityController* cTarget) {
    if (m_Controller->IsDead()) return;
    if (cTarget) {
        Engage(*cTarget);
    } else if (IsAtWayPoint()) {
        GetWayPoint(true);
    }
}

void AIStatePatrolAir::Action(EntityController*) { HeadForWayPoint(); }

}  // namespace wl
