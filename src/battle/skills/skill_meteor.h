#pragma once

#include "battle/skills/skill_forms.h"

namespace wl {

/// A falling rock that hurts and knocks back. Values: radius, damage.
class SkillMeteor : public StrikeSkill {
public:
    SkillMeteor() : StrikeSkill(1) {}

private:
    void Initialize() override {
        StrikeSkill::Initialize();
        FaceEnemy();
    }

    void Strike(EntityController& enemy) override { HitHalvedForTowers(enemy, Value(2), kKnockback); }
};

}  // namespace wl
