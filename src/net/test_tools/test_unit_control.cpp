/*
 * Runs a networked test unit through a small state machine on its owner's client. ChangeState only
 * records the wish; OnFixedStep carries it out over the following steps, first leaving the old
 * state, then calling EnterState, then RunState on each step until the next change. Two seconds
 * after the start CoWake sends the unit towards Target. It stops to face the first enemy in sight
 * and walks on once that enemy is out of sight.
 */
#include "net/test_tools/test_unit_control.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/nav/path_agent.h"
#include "engine/physics/physics.h"
#include "engine/services/identity.h"

namespace wl {
namespace {

constexpr float kWakeSeconds = 2;
constexpr float kSight = 2.5f;
constexpr float kTurnSeconds = 1.5f;

}  // namespace

void TestUnitControl::OnStart() {
    agent = Obj().Get<PathAgent>();
    animator = Obj().Get<Animator>();
    tolvanView = View();
    PlayerLeft = IsMine();
    id = NewGuid();
    ClearSelect();
    agent->SetEnabled(false);
    currentState = State::FSM_IDLE;
    KeepPose();
    StartRoutine(CoWake());
}

Routine TestUnitControl::CoWake() {
    co_await Seconds(kWakeSeconds);
    if (IsMine()) ChangeState(State::FSM_AI);
}

// A second call before the next fixed step replaces the first. EnterState must not call this:
// OnFixedStep writes FSM_ING straight after it, which would wipe out the FSM_EXIT set here.
void TestUnitControl::ChangeState(State state) {
    currentFsmState = FsmState::FSM_EXIT;
    nextFsmState = state;
}

void TestUnitControl::GoThere(const Vec3& dest) {
    if (!IsMine()) return;
    there = dest;
    ChangeState(State::FSM_MOVE);
}

void TestUnitControl::OnFixedStep() {
    if (!HasStarted() || !IsMine()) return;
    switch (currentFsmState) {
        case FsmState::FSM_ENTER:
            EnterState();
            currentFsmState = FsmState::FSM_ING;
            break;
        case FsmState::FSM_ING:
            RunState();
            break;
        case FsmState::FSM_EXIT:
            // The routine has to end with the state, or it would go on turning the unit while it
            // walks.
            if (currentState == State::FSM_ATK) StopRoutine("CoAtk");
            currentState = nextFsmState;
            currentFsmState = FsmState::FSM_ENTER;
            break;
    }
}

void TestUnitControl::EnterState() {
    switch (currentState) {
        case State::FSM_IDLE:
            agent->SetEnabled(false);
            break;
        case State::FSM_MOVE:
            WalkTo(there);
            ClearSelect();
            break;
        case State::FSM_AI:
            WalkTo(Target);
            break;
        case State::FSM_ATK:
            agent->SetEnabled(false);
            StartRoutine("CoAtk", CoAtk());
            break;
        case State::FSM_TRACKING:
            break;
    }
}

void TestUnitControl::RunState() {
    if (currentState == State::FSM_MOVE) {
        const Vec3 here = Obj().Position();
        // Height is left out, so x and z alone decide the arrival.
        if (here.x == there.x && here.z == there.z) ChangeState(State::FSM_AI);
    } else if (currentState == State::FSM_AI) {
        const auto enemies = EnemiesInSight();
        if (enemies.empty()) return;
        EnemyTarget = enemies.front();
        ChangeState(State::FSM_ATK);
    } else if (currentState == State::FSM_ATK) {
        const auto enemies = EnemiesInSight();
        // Compares by object. An empty EnemyTarget matches nothing, as EnemiesInSight lists no
        // empty entries, so the unit then returns to FSM_AI.
        if (std::ranges::count(enemies, EnemyTarget.Get(), &Ref<TestUnitControl>::Get) == 0)
            ChangeState(State::FSM_AI);
    }
}

void TestUnitControl::WalkTo(const Vec3& destination) {
    agent->SetEnabled(true);
    agent->SetDestination(destination);
}

std::vector<Ref<TestUnitControl>> TestUnitControl::EnemiesInSight() const {
    std::vector<Ref<TestUnitControl>> enemies;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Obj().Position(), kSight)) {
        const Ref<TestUnitControl> unit = collider->Obj().Get<TestUnitControl>();
        // PlayerLeft is equal for the unit itself and its allies, which keeps both out of the
        // list.
        if (unit && unit->PlayerLeft != PlayerLeft) enemies.push_back(unit);
    }
    return enemies;
}

Routine TestUnitControl::CoAtk() {
    while (EnemyTarget) {
        Obj().SetRotation(YawRotation(YawOf(EnemyTarget->Obj().Position() - Obj().Position())));
        co_await Seconds(kTurnSeconds);
    }
}

}  // namespace wl
