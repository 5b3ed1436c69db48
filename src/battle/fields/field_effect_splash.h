#pragma once

#include "battle/fields/field_effect.h"

namespace wl {

/// Hits every enemy around it; that of a melee attacker spares fliers.
/// Further data: condition (`END` for none), its seconds, value and effect.
class FieldEffectSplash : public FieldEffect {
    bool Initialize() override;
    void Excute() override;

    ECondition m_eCondition = ECondition::END;
    float m_fConditionTime = 0;
    float m_fConditionValue = 0;
    std::string m_strConditionEffect;
};

}  // namespace wl
