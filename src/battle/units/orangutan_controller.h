#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

/// Upgraded, it now and then beats its chest, which turns the enemies around on itself. Value: radius.
class OrangutanController : public CooldownUnit {
public:
    OrangutanController() : CooldownUnit({SpawnTint::Red}) {}

    void AttackStart() override;
    void SetRpcSkillStart() override;
    void SetRpcSkillEnd() override;

private:
    Ref<Object> m_goEffect;
};

}  // namespace wl
