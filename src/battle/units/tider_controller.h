#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

/// Hits all around its target and, upgraded, sets them alight.
/// Values: radius, seconds of burning, damage a second.
class TiderController : public UnitController {
public:
    TiderController() : UnitController({SpawnTint::Blue}) {}

    void Attack() override {
        Splash("ef_qel_tider_skill_ex", HasSpecial() ? ECondition::DOT : ECondition::END,
               Row()._skill_active_2, Row()._skill_active_3, "ef_qel_burn");
    }
};

}  // namespace wl
