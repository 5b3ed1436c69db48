#pragma once

#include "battle/units/unit_controller.h"
#include "core/common/com_type.h"

namespace wl {

/// A flier whose bolt hits all around its target. Value: radius.
class BoltonController : public UnitController {
public:
    BoltonController()
        : UnitController({.tint = SpawnTint::Purple,
                          .patrol = Patrol::Straight,
                          .turnsOnly = true,
                          .findsFirePoint = true}) {}

    void ArrowShot() override {
        AimAndShoot("SplashArrow", "ef_qel_bolton_skill_t",
                    {Row()._skill_active_1, "ef_dmk_bolton_fire_ex", ComType::DM_POINT_BREAST});
    }
};

}  // namespace wl
