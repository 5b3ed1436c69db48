#pragma once

#include "battle/skills/skill_forms.h"

namespace wl {

/// Softens the blows of the enemies around it. Values: radius, seconds, share of attack power lost.
class SkillWeakness : public InstantSkill {
public:
    SkillWeakness() : InstantSkill(1.5f) {}

private:
    void Cast() override {
        for (const auto& enemy : Enemies(Value(1))) {
            Debuff(*enemy, ECondition::AttackPow, Value(2), -Value(3), "ef_qel_debuff_atk");
        }
    }
};

}  // namespace wl
