/*
 * Seeks towers only and, when the cooldown allows, starts a charge on every client that changes
 * speed, layer and collider together. The charge is cut short when the target has joined the
 * unit's own side, or on stun, hold or death. `SetRpcSkillEnd` takes back what the start set.
 */
#include "battle/units/malaym_controller.h"

#include "battle/ai/combat_states.h"
#include "battle/entity/effects.h"
#include "battle/entity/entity_manager.h"
#include "battle/fields/attack_collider.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/sound/sound_manager.h"
#include "engine/nav/path_agent.h"

namespace wl {

void MalaymController::InitSpecial() {
    m_AtkCollider->Initialize(*this, "ef_qel_sylvan_skill_ex", EEntityType::Tower);
}

std::shared_ptr<AIStateBase> MalaymController::MakeChase() {
    return std::make_shared<AIStateDash>(Obj(), m_fDetectRange, m_fAttackRange);
}

void MalaymController::AIUpdate() {
    CooldownUnit::AIUpdate();
    const bool bTowerWon = m_Target && m_Target->TeamType == TeamType;
    if (!IsMaster() || !m_bSkillActivate || !bTowerWon) return;
    // Cleared before the call, so later updates do not end the same charge again.
    m_bSkillActivate = false;
    SkillEnd();
}

void MalaymController::AIStateProc() {
    m_Target = m_EntityMgr->FindTarget(GetPosition(), TeamType, m_fDetectRange, UnitType, EEntityType::Tower);
    m_CurState->Reason(m_Target);
    // `m_CurState` is read again here, so if `Reason` switches the state, the new one acts in the
    // same pass.
    m_CurState->Action(m_Target);
}

void MalaymController::ActiveSkill(const Vec3& vPos) {
    if (IsUnableAttack() || m_fSkillCoolTime > m_fSkillElapsedTime) return;
    m_fSkillElapsedTime = 0;
    CallAll("RpcActiveSkill", vPos);
}

void MalaymController::SetRpcSkillStart(const Vec3& vPos) {
    m_Entity->SkillStart();
    m_bSkillActivate = true;
    SetDestination(vPos);
    ComUtil::RecursiveQuarnLayer(Obj(), ComType::LAYER_UNIT_PASS);
    m_Entity->SetItemValue(EEntityStat::MovSpeed, Row()._skill_active_3, false);
    m_goEffect = AttachEffect("ef_qel_m_tapir_dash", m_tfPointRoot, Obj().Rotation());
    m_AtkCollider->SetAttackValue(Stat(EEntityStat::AtkPower) * Row()._skill_active_2);
    SoundManager::Instance().MakeSFX(Row()._sound_skill_start, &Obj());
}

void MalaymController::SetRpcSkillEnd() {
    CooldownUnit::SetRpcSkillEnd();
    m_AtkCollider->DisableCollider();
    m_Entity->ResetItemValue(EEntityStat::MovSpeed);
    // A charge cut short by stun or hold leaves the unit out of control, so 0 has to be set after
    // the speed reset above.
    if (IsUnableControl() && m_PathAgent) m_PathAgent->SetMaxSpeed(0);
    RemoveEffect(m_goEffect);
    ComUtil::SetLayer(Obj(), TeamType, UnitType == UnitAttackType::Air);
}

void MalaymController::ChangeState(int nState) {
    CooldownUnit::ChangeState(nState);
    const auto ePose = static_cast<ECondition>(nState);
    if (ePose == ECondition::Stun || ePose == ECondition::Hold) SkillEnd();
}

// Not a coroutine itself: the clean-up runs at the call, before the base's routine is created.
Routine MalaymController::CoDie() {
    RemoveEffect(m_goEffect);
    m_AtkCollider->DisableCollider();
    if (m_bSkillActivate) CooldownUnit::SetRpcSkillEnd();
    return CooldownUnit::CoDie();
}

}  // namespace wl
