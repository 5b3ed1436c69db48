#pragma once

#include "battle/entity/entity_controller.h"
#include "battle/skills/skill_forms.h"

namespace wl {

/// Vines that hurt and hold whoever walks in. Values: diameter, damage, seconds.
class SkillPlant : public AreaSkill {
    float Lifetime() const override { return Value(3); }

    void OnEnemyContact(EntityController& enemy) override {
        if (enemy.UnitType == UnitAttackType::Air) return;
        HitHalvedForTowers(enemy, Value(2));
        Debuff(enemy, ECondition::Hold, Value(3), 0);
    }
};

}  // namespace wl
