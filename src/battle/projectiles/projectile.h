#pragma once

#include <string_view>

#include "battle/fields/battle_object.h"
#include "engine/physics/collider.h"

namespace wl {

/// What the homing and the straight arrows share. The master flies them and decides their hits.
class Projectile : public BattleObject, public ContactListener {
public:
    float m_fMoveSpeed = 5;

protected:
    /// Reads the data. False when the object was refused.
    virtual bool Initialize() = 0;
    /// One frame of flight; called on the master.
    virtual void UpdatePerFrame() = 0;
    virtual void StopArrow() { Remove(); }

    /// Ends the set-up: attaches the effect that flies along, and arms the trigger.
    bool Launch(std::string_view effect);
    void Hit(EntityController& entity) const;

    UnitAttackType m_eAtkType = UnitAttackType::All;
    float m_fDamage = 0;
    int m_nHitEffNum = 0;

private:
    void OnStart() final;
    void OnFrame() final;
};

}  // namespace wl
