#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

/// Upgraded, its sting poisons. Values: seconds, damage a second.
class ForestScorpionController : public UnitController {
public:
    ForestScorpionController() : UnitController({SpawnTint::Purple}) {}

    void ArrowShot() override {
        if (!HasSpecial()) return UnitController::ArrowShot();
        AimAndShoot(
            "EffectArrow", "ef_scolpion_skill_t",
            {ECondition::DOT, Row()._skill_active_1, Row()._skill_active_2, "ef_qel_poison1", true, false});
    }
};

}  // namespace wl
