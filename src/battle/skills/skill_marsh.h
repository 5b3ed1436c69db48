#pragma once

#include "battle/skills/skill_forms.h"

namespace wl {

/// A bog that slows whoever enters. Values: diameter, seconds, share of speed lost, seconds of slowing.
class SkillMarsh : public AreaSkill {
    float Lifetime() const override { return Value(2); }

    void OnEnemyContact(EntityController& enemy) override {
        Debuff(enemy, ECondition::MoveSpeed, Value(4), -Value(3), "ef_qel_debuff_Bog");
    }
};

}  // namespace wl
