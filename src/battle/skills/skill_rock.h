#pragma once

#include "battle/skills/skill_forms.h"

namespace wl {

/// A boulder that hurts and knocks back, and bursts at the end of its run. Values: length, damage.
class SkillRock : public RollingSkill {
    void Initialize() override;
    void OnEnemyContact(EntityController& enemy) override { HitHalvedForTowers(enemy, Value(2), kKnockback); }
    void EndRun() override { SetHitEffect(Obj().Position()); }
    void SetRpcHitEffect(const Vec3& vPos) override;
};

}  // namespace wl
