#pragma once

#include "battle/skills/skill_forms.h"

namespace wl {

/// Lightning that hurts and stuns. Values: radius, damage, seconds of stun.
class SkillThunderbolt : public StrikeSkill {
public:
    SkillThunderbolt() : StrikeSkill(1.5f) {}

private:
    void Strike(EntityController& enemy) override {
        HitHalvedForTowers(enemy, Value(2));
        Debuff(enemy, ECondition::Stun, Value(3), 0, "ef_qel_stun");
    }
};

}  // namespace wl
