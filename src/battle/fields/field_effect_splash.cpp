/*
 * Damages the enemies around the field and then lays an optional condition on them. The
 * condition's items come after the common ones in the data, in the order in which Initialize names
 * them.
 */
#include "battle/fields/field_effect_splash.h"

#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"

namespace wl {

bool FieldEffectSplash::Initialize() {
    return ReadFieldData(m_eCondition, m_fConditionTime, m_fConditionValue, m_strConditionEffect);
}

void FieldEffectSplash::Excute() {
    for (const auto& enemy : EntityManager::Instance().FindSplashRange(Obj().Position(), m_eTeam, m_fRange)) {
        // Skipping here spares a flier the condition as well as the damage.
        if (m_eAtkType == UnitAttackType::Near && enemy->UnitType == UnitAttackType::Air) continue;
        enemy->Hitted(m_eTeam, m_eAtkType, Truncate(m_fValue));
        // Without a condition the damage above still counts.
        if (m_eCondition == ECondition::END) continue;
        enemy->SetCondition(m_eTeam, m_eCondition, m_fConditionTime, m_fConditionValue, 0, true,
                            m_strConditionEffect, false);
    }
}

}  // namespace wl
