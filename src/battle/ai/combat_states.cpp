/*
 * Decides between closing in, attacking and giving up. Reason measures the target and asks the
 * controller for a transition, while Action moves or strikes. AIStateAttack::Action relies on the
 * distance that its Reason kept, so Reason has to run first; the tower's Reason is empty, so its
 * Action measures for itself.
 */
#include "battle/ai/combat_states.h"

#include "battle/entity/entity_controller.h"

namespace wl {

void AIStateChase::Reason(EntityController* cTarget) {
    if (m_Controller->IsDead()) return;
    // The null test must come first, since Measure needs a target. Between the two distances the
    // chase simply goes on.
    if (!cTarget || Measure(*cTarget) > m_fDetectDist) {
        GiveUp();
    } else if (m_fTargetDist < m_fAttackDist) {
        m_Controller->TraceEnd();
        m_Controller->SetTransition(ETransition::Fight);
    }
}

void AIStateChase::Action(EntityController* cTarget) {
    if (!cTarget) return;
    m_Controller->SetDestination(cTarget->GetPosition());
    m_Controller->Trace();
}

void AIStateChase::GiveUp() { m_Controller->SetTransition(ETransition::Lost); }

void AIStateDash::Reason(EntityController* cTarget) {
    // During a skill with a target present, neither distance is looked at, so the charge runs on.
    if (!cTarget || !m_Controller->IsProcSkill()) AIStateChase::Reason(cTarget);
}

void AIStateDash::Action(EntityController* cTarget) {
    if (cTarget && m_Controller->IsEnableSkill()) {
        m_Controller->ActiveSkill(cTarget->GetPosition());
    } else {
        AIStateChase::Action(cTarget);
    }
}

void AIStateDash::GiveUp() {
    // The skill is ended before the transition is requested.
    m_Controller->SkillEnd();
    AIStateChase::GiveUp();
}

void AIStateAttack::Reason(EntityController* cTarget) {
    if (m_Controller->IsDead()) return;
    if (!cTarget || Measure(*cTarget) > m_fAttackDist) m_Controller->SetTransition(ETransition::Detected);
}

void AIStateAttack::Action(EntityController* cTarget) {
    if (cTarget && !cTarget->IsDead() && m_fTargetDist <= m_fAttackDist) m_Controller->AttackStart();
}

void AIStateTower::Action(EntityController* cTarget) {
    if (m_Controller->TeamType == ETeam::Neutral || !cTarget) return;
    if (Measure(*cTarget) <= m_fAttackDist) m_Controller->AttackStart();
}

}  // namespace wl
