#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

/// Upgraded, it heals its side around it at intervals, without breaking stride. Values: radius, amount.
class ElephanttortolseController : public UnitController {
public:
    ElephanttortolseController() : UnitController({SpawnTint::Green}) {}

    void AIUpdate() override;
    void ActiveSkill() override;
    void SetRpcSkillStart() override;

private:
    float m_fSkillElapsedTime = 0;  ///< Runs only once it is upgraded.
};

}  // namespace wl
