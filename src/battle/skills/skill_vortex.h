#pragma once

#include "battle/skills/skill_forms.h"
#include "engine/world/clock.h"

namespace wl {

/// A whirlwind that drags enemies in and wears them down. Its core, half as wide, stuns until it ends.
/// Values: radius, seconds, damage a second.
class SkillVortex : public AreaSkill {
    static constexpr float kPullSpeed = 1;

    float Lifetime() const override { return Value(2); }
    float ShownRadius() const override { return Value(1); }

    void UpdatePerFrame() override {
        AreaSkill::UpdatePerFrame();
        if (!Room::IsMaster() || m_bDestroyed) return;
        const EntityList caught = Enemies(Value(1));
        for (const auto& enemy : caught) Pull(*enemy, Obj().Position(), kPullSpeed * Clock::Delta());

        m_fDamageTimer += Clock::Delta();
        if (m_fDamageTimer <= 1) return;
        m_fDamageTimer = 0;
        for (const auto& enemy : caught) Hit(*enemy, Value(3));
    }

    void OnEnemyContact(EntityController& enemy) override {
        if (IsTower(enemy)) return;
        Hit(enemy, Value(3));
        Debuff(enemy, ECondition::Stun, Lifetime() - m_fProcTime, 0);
    }

    float m_fDamageTimer = 0;
};

}  // namespace wl
