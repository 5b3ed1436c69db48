#pragma once

#include "battle/projectiles/arrow_base.h"

namespace wl {

/// A homing arrow that also lays a condition. Further data: the condition, its seconds, value and
/// effect, whether it is a debuff, whether the effect turns with the target.
class EffectArrow : public ArrowBase {
    bool Initialize() override;
    void CheckDamage() override;

    ECondition m_eCondition = ECondition::END;
    float m_fDurationTime = 0;
    float m_fValue = 0;
    std::string m_strEffect;
    bool m_bDebuff = false;
    bool m_bParentRot = false;
};

}  // namespace wl
