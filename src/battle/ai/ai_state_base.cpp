/*
 * Gives the states their common ground: a table of where each transition leads, the choice of a
 * waypoint from a shared route, and the measured distance to a target. GetState merely looks a
 * transition up and changes nothing. Measure keeps its result for IsInRange and the derived
 * states, which therefore judge by the latest measurement.
 */
#include "battle/ai/ai_state_base.h"

#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"
#include "engine/world/log.h"

namespace wl {

AIStateBase::AIStateBase(EAIStateID eStateID, Object& trans)
    : m_Trans(trans), m_Controller(trans.Get<EntityController>()), m_eStateID(eStateID) {}

void AIStateBase::GetWayPoint(bool bNext) {
    std::vector<Vec3>& route = *m_listWayPoint;
    if (route.empty()) return;
    // Clearing empties the route for every holder of the shared pointer; later calls then return
    // early, so this last waypoint stays.
    if (bNext || route.size() == 1) {
        m_vCurWayPoint = route.back();
        route.clear();
        return;
    }

    const std::size_t openLanes = EntityManager::Instance().IsOpenMiddleLine ? 3 : 2;
    float nearest = 1000;
    // The leading points serve as lane entries, the third counting only while the middle line is
    // open. If none is nearer than 1000, the waypoint stays as it was.
    for (std::size_t i = 0; i < std::min(openLanes, route.size()); ++i) {
        const float distance = Distance(m_Trans->Position(), route[i]);
        if (distance >= nearest) continue;
        nearest = distance;
        m_vCurWayPoint = route[i];
    }
}

void AIStateBase::AddTransition(ETransition eTransition, EAIStateID eID) {
    if (IsNoneTransition(eTransition) || eID == EAIStateID::None) {
        Log::Error("AddTransition Error : null transition not allowed..");
    } else if (!m_dicAction.emplace(eTransition, eID).second) {
        // emplace leaves an existing entry alone, so the first target added for a transition wins.
        Log::Error("AddTransition Error : transition is already inside the Action..");
    }
}

void AIStateBase::DeleteTransition(ETransition eTransition) {
    if (IsNoneTransition(eTransition)) {
        Log::Error("DeleteTransition Error : null transition not allowed..");
    } else if (m_dicAction.erase(eTransition) == 0) {
        Log::Error("DeleteTransition Error: Transition passed was not on this State List");
    }
}

EAIStateID AIStateBase::GetState(ETransition eTransition) const {
    if (IsNoneTransition(eTransition)) Log::Error("GetState Error : null transition not allowed..");
    const auto found = m_dicAction.find(eTransition);
    return found == m_dicAction.end() ? EAIStateID::None : found->second;
}

float AIStateBase::Measure(const EntityController& cTarget) {
    m_fTargetDist = cTarget.DistanceFrom(m_Trans->Position());
    return m_fTargetDist;
}

}  // namespace wl
