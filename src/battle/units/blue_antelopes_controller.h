#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

/// Upgraded, it now and then looses a fan of five stunning shots in place of an attack.
/// Values: reach, damage as a multiple of its attack, seconds of stun.
class BlueAntelopesController : public CooldownUnit {
public:
    BlueAntelopesController() : CooldownUnit({.tint = SpawnTint::Purple, .findsFirePoint = true}) {}

    void AttackStart() override;
    void ActiveSkill() override;
    void OnAnimEvent(std::string_view strAnimEvent) override;

private:
    void SkillShot();
};

}  // namespace wl
