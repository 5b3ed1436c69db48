/*
 * Gives the attack turn to the skill when it is ready; while it lasts an effect hangs on the unit,
 * and enemies in range at its start are made to target it.
 */
#include "battle/units/orangutan_controller.h"

#include "battle/entity/effects.h"
#include "battle/entity/entity_manager.h"

namespace wl {

void OrangutanController::AttackStart() {
    if (IsUnableAttack() || !IsChkAttackTime()) return;
    if (!IsSkillReady()) return BeginAttack();
    TraceEnd();
    m_fSkillElapsedTime = 0;
    m_fElapsedTime = 0;
    ActiveSkill();
}

void OrangutanController::SetRpcSkillStart() {
    CooldownUnit::SetRpcSkillStart();
    m_goEffect = AttachEffect("ef_qel_orang_skill", m_tfPointRoot);
    for (const auto& enemy :
         m_EntityMgr->FindTargetListInRange(GetPosition(), TeamType, Row()._skill_active_1)) {
        // Set once, at the start: an enemy that comes into range later is not turned.
        enemy->m_Target = this;
    }
}

void OrangutanController::SetRpcSkillEnd() {
    CooldownUnit::SetRpcSkillEnd();
    RemoveEffect(m_goEffect);
}

}  // namespace wl
