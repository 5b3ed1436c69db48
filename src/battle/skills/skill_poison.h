#pragma once

#include "battle/skills/skill_forms.h"

namespace wl {

/// A cloud that poisons whoever enters and makes every hit on them count for more.
/// Values: diameter, seconds, seconds of poisoning, damage a second, share of damage added.
class SkillPoison : public AreaSkill {
    float Lifetime() const override { return Value(2); }

    void OnEnemyContact(EntityController& enemy) override {
        if (IsTower(enemy)) return;
        Hit(enemy, Value(4));
        Debuff(enemy, ECondition::DOT, Value(3), Value(4), "ef_qel_poison1");
        Debuff(enemy, ECondition::Weakness, Value(3), Value(5));
    }
};

}  // namespace wl
