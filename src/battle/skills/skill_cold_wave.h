#pragma once

#include "battle/skills/skill_forms.h"

namespace wl {

/// Frost that hurts, and slows both legs and blows. Values: diameter, damage, seconds, share of speed lost.
class SkillColdWave : public AreaSkill {
    float Lifetime() const override { return Value(3); }

    void OnEnemyContact(EntityController& enemy) override {
        HitHalvedForTowers(enemy, Value(2));
        Debuff(enemy, ECondition::MoveSpeed, Value(3), -Value(4), "ef_qel_master_freezing");
        Debuff(enemy, ECondition::AtkSpeed, Value(3), -Value(4));
    }
};

}  // namespace wl
