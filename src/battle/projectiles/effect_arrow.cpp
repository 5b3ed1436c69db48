/*
 * Strikes like the plain homing arrow and then lays the condition from its data on the same
 * target.
 */
#include "battle/projectiles/effect_arrow.h"

#include "battle/entity/entity_controller.h"

namespace wl {

bool EffectArrow::Initialize() {
    return ReadArrowData(m_eCondition, m_fDurationTime, m_fValue, m_strEffect, m_bDebuff, m_bParentRot);
}

void EffectArrow::CheckDamage() {
    // This replaces the base version without calling it, so it has to repeat the once-only test
    // and stop the arrow itself.
    if (m_bDestroyed) return;
    if (m_Target) {
        Hit(*m_Target);
        m_Target->SetCondition(m_eTeam, m_eCondition, m_fDurationTime, m_fValue, 0, m_bDebuff, m_strEffect,
                               m_bParentRot);
    }
    StopArrow();
}

}  // namespace wl
