#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

class AttackCollider;

/// Fights nothing but towers and, upgraded, charges into them through whoever is in the way.
/// Values: none, the charge's damage as a multiple of its attack, the speed it adds.
class MalaymController : public CooldownUnit {
public:
    MalaymController() : CooldownUnit({SpawnTint::Red}) {}

    void AIUpdate() override;
    void AIStateProc() override;
    bool IsEnableSkill() override { return IsSkillReady(); }
    void ActiveSkill(const Vec3& vPos) override;
    void SetRpcSkillStart(const Vec3& vPos) override;
    void SetRpcSkillEnd() override;
    void ChangeState(int nState) override;
    Routine CoDie() override;

    Ref<AttackCollider> m_AtkCollider;

private:
    void InitSpecial() override;
    std::shared_ptr<AIStateBase> MakeChase() override;

    Ref<Object> m_goEffect;
};

}  // namespace wl
