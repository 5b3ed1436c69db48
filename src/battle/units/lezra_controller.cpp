#include "battle/units/lezra_controller.h"

#include "battle/entity/effects.h"
#include "battle/entity/entity_manager.h"

namespace wl {

void LezraController::InitFSMState() {
    UnitController::InitFSMState();
    FindState(EAIStateID::Die)->AddTransition(ETransition::Lost, EAIStateID::Patrol);
}

Routine LezraController::CoDie() {
    TraceEnd();
    m_Entity->Die();
    m_Entity->ClearCondition();
    ShowGauge(WillRevive());
    const float lyingSeconds = m_bRevivePossible ? Row()._skill_active_1 : 1;
    co_await Seconds(lyingSeconds);

    m_EntityMgr->DelController(*this);
    PlaySoundHere(Row()._sound_death);
    if (WillRevive()) {
        m_Target = nullptr;
        StartRoutine(Revive());
        co_return;
    }
    co_await CoUntilMaster();
    Room::Destroy(Obj());
}

Routine LezraController::Revive() {
    ShowEffectAt("ef_qel_respwan1", m_tfPointRoot);
    co_await Seconds(2);
    Rise();
}

void LezraController::Rise() {
    m_bDie = false;
    m_bRevivePossible = false;
    m_Entity->Revive();
    m_nHP = Truncate(Stat(EEntityStat::HP) * Row()._skill_active_2);
    // An upgrade while it lay dead finds the gauge hidden.
    ShowGauge(true);
    ShowHP();
    m_EntityMgr->AddController(*this);
    // The other client does not wait to be told, in case the master has just been lost.
    if (!IsMaster()) return ExecuteTransition(ETransition::Lost);
    SetTransition(ETransition::Lost);
    StartRoutine(CoRunAIProc());
}

void LezraController::RpcTransition(ETransition eTransition) {
    // The master's bird is up already. A copy that lags must rise now, or it would miss the next hits.
    if (m_bDie && eTransition == ETransition::Lost && WillRevive()) {
        StopAllRoutines();
        m_EntityMgr->DelController(*this);
        return Rise();
    }
    UnitController::RpcTransition(eTransition);
}

}  // namespace wl
