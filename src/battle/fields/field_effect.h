#pragma once

#include <string>

#include "battle/fields/battle_object.h"

namespace wl {

/// Base of the fields that act once, at their start, and stay while their effect plays.
/// Data: side, kind of attack, radius, seconds, value, effect, sound.
class FieldEffect : public BattleObject {
protected:
    /// Reads the data. False when the object was refused.
    virtual bool Initialize() { return ReadFieldData(); }
    /// What the field does to those around it; called on the master.
    virtual void Excute() {}

    /// Reads the common items, and after them those of a subclass.
    template <class... More>
    bool ReadFieldData(More&... more) {
        return ReadData(m_eTeam, m_eAtkType, m_fRange, m_fDuration, m_fValue, m_strEffect, m_strHitSound,
                        more...) &&
               CheckSide(m_eAtkType);
    }

    UnitAttackType m_eAtkType = UnitAttackType::All;
    float m_fRange = 0;
    float m_fDuration = 0;
    float m_fValue = 0;
    std::string m_strEffect;
    std::string m_strHitSound;

private:
    void OnStart() final;
    void OnPose(const Vec3& position, const Quat& rotation) final {
        NetBehaviour::OnPose(position, rotation);
    }
};

/// Heals its side's units and minions by the value.
class FieldEffectHeal : public FieldEffect {
    void Excute() override { HealAround(Obj().Position(), m_eTeam, m_fRange, m_fValue); }
};

}  // namespace wl
