#pragma once

#include <string>

#include "battle/projectiles/projectile.h"

namespace wl {

/// Flies the way it faces, and hits and conditions the first living entity that it touches. Data: side,
/// kind of attack, damage, attack-effect bits, reach, flying effect, condition, its seconds and effect.
class LinearArrow : public Projectile {
    bool Initialize() override;
    void UpdatePerFrame() override;
    void OnTriggerEnter(Collider& other) override;
    virtual void CheckDamage(Object& touched);

    Vec3 m_vStartPos;
    float m_fLimitDist = 0;
    ECondition m_eCondition = ECondition::END;
    float m_fProcTime = 0;
    std::string m_strConditionEffect;
};

}  // namespace wl
