#pragma once

#include "battle/skills/skill_forms.h"

namespace wl {

/// A ball of ice that hurts and freezes. Values: length, damage, seconds of stun.
class SkillIceball : public RollingSkill {
    void OnEnemyContact(EntityController& enemy) override {
        HitHalvedForTowers(enemy, Value(2));
        Debuff(enemy, ECondition::Stun, Value(3), 0, "ef_qel_master_freezing");
    }

    void EndRun() override { Clear(); }
};

}  // namespace wl
