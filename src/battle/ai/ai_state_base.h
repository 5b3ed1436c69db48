#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/world/object.h"

namespace wl {

class EntityController;

enum class EAIStateID { None, Patrol, Chase, Attack, Die };
enum class ETransition { None, Lost, Detected, Fight, NoHP };

/// The waypoints ahead of an entity. A patrol state uses them up in place.
using Route = std::shared_ptr<std::vector<Vec3>>;

inline Route MakeRoute(std::vector<Vec3> points = {}) {
    return std::make_shared<std::vector<Vec3>>(std::move(points));
}

/// One state of an entity's mind: where each transition leads, and what to do on each decision.
class AIStateBase {
public:
    virtual ~AIStateBase() = default;

    /// Looks at the target, which may be null, and asks for a transition.
    virtual void Reason(EntityController* cTarget) = 0;
    virtual void Action(EntityController* cTarget) = 0;
    /// Heads for the nearest open lane's entry or, with `bNext`, for the end of the route for good.
    virtual void GetWayPoint(bool bNext);

    EAIStateID STATE_ID() const { return m_eStateID; }
    void AddTransition(ETransition eTransition, EAIStateID eID);
    void DeleteTransition(ETransition eTransition);
    /// `None` for a transition that this state does not accept.
    EAIStateID GetState(ETransition eTransition) const;
    static bool IsNoneTransition(ETransition eTransition) { return eTransition == ETransition::None; }
    bool IsInRange(float fMinDist, float fMaxDist) const {
        return m_fTargetDist > fMinDist && m_fTargetDist <= fMaxDist;
    }

protected:
    explicit AIStateBase(EAIStateID eStateID) : m_eStateID(eStateID) {}
    AIStateBase(EAIStateID eStateID, Object& trans);

    /// The distance to the target's edge, which is also kept.
    float Measure(const EntityController& cTarget);

    Ref<Object> m_Trans;
    Ref<EntityController> m_Controller;
    Route m_listWayPoint = MakeRoute();
    Vec3 m_vCurWayPoint;
    std::map<ETransition, EAIStateID> m_dicAction;
    float m_fTargetDist = 0;
    EAIStateID m_eStateID;
};

}  // namespace wl
