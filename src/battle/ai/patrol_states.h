#pragma once

#include "battle/ai/ai_state_base.h"

namespace wl {

class PathAgent;

/// What the three ways of following a route share.
class AIStatePatrolBase : public AIStateBase {
protected:
    AIStatePatrolBase(Object& trans, float fDetectDist, float fAttackDist, Route listWayPoint);

    /// Fights a target in reach, and chases one in sight.
    void Engage(const EntityController& cTarget);
    bool IsAtWayPoint() const;
    /// Also true once the entity is further toward the enemy than the waypoint is.
    bool IsPastWayPoint() const;
    void HeadForWayPoint();

    float m_fDetectDist;
    float m_fAttackDist;
};

/// A ground unit: to the nearest lane's entry, and from there to the enemy's base.
class AIStatePatrol : public AIStatePatrolBase {
public:
    AIStatePatrol(Object& trans, float fDetectDist, float fAttackDist, Route listWayPoint);

    void Reason(EntityController* cTarget) override;
    void Action(EntityController* cTarget) override;
    virtual void CheckWayPoint() { GetWayPoint(IsPastWayPoint()); }

protected:
    struct WithoutFirstWayPoint {};
    AIStatePatrol(Object& trans, float fDetectDist, float fAttackDist, Route listWayPoint,
                  WithoutFirstWayPoint);

    Ref<PathAgent> m_PathAgent;
};

/// A minion: along its lane, point by point.
class AIStatePatrolMinion : public AIStatePatrol {
public:
    AIStatePatrolMinion(Object& trans, float fDetectDist, float fAttackDist, Route listWayPoint);

    void GetWayPoint(bool bNext) override;
    void CheckWayPoint() override;
};

/// A flier: straight to the enemy's base.
class AIStatePatrolAir : public AIStatePatrolBase {
public:
    AIStatePatrolAir(Object& trans, float fDetectDist, float fAttackDist, Route listWayPoint);

    void Reason(EntityController* cTarget) override;
    void Action(EntityController* cTarget) override;
};

}  // namespace wl
