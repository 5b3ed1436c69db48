#pragma once

#include <string>
#include <vector>

#include "battle/entity/synced_behaviour.h"

namespace wl {

class Animator;
class PathAgent;

/// A prototype of a networked unit: it walks to its target, and stops to face another player's unit.
/// Only its owner's client thinks for it.
class TestUnitControl : public SyncedBehaviour {
public:
    enum class State { FSM_IDLE, FSM_MOVE, FSM_AI, FSM_TRACKING, FSM_ATK };
    enum class FsmState { FSM_ENTER, FSM_ING, FSM_EXIT };

    TestUnitControl() { AllowPlayerOwner(); }

    void ChangeState(State state);
    /// A detour, after which it heads for its target again.
    void GoThere(const Vec3& dest);
    void ClearSelect() { selectEffect->SetActive(false); }
    void OnClick() {}
    void DoIdle() {}
    void DoMove() {}
    void DoAtk() {}

    Ref<PathAgent> agent;
    Ref<Animator> animator;
    Ref<NetView> tolvanView;
    Ref<Object> selectEffect;
    Vec3 Target;
    bool PlayerLeft = true;  ///< Whether it is this client's.
    std::string id;
    State currentState = State::FSM_IDLE;
    FsmState currentFsmState = FsmState::FSM_ENTER;
    State nextFsmState = State::FSM_IDLE;
    Vec3 there;
    Ref<TestUnitControl> EnemyTarget;

private:
    void OnStart() override;
    void OnFrame() override { FollowPose(); }
    void OnFixedStep() override;
    void EnterState();
    void RunState();
    void WalkTo(const Vec3& destination);
    std::vector<Ref<TestUnitControl>> EnemiesInSight() const;
    Routine CoWake();
    Routine CoAtk();
};

}  // namespace wl
