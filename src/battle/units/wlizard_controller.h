#pragma once

#include "battle/units/unit_controller.h"
#include "core/common/com_type.h"

namespace wl {

/// Its spell hits all around its target. Value: radius.
class WlizardController : public UnitController {
public:
    WlizardController() : UnitController({.tint = SpawnTint::Purple, .findsFirePoint = true}) {}

    void ArrowShot() override {
        AimAndShoot("SplashArrow", "ef_qel_bolton_skill_t",
                    {Row()._skill_active_1, "ef_dmk_wlizard_hit_ex", ComType::DM_POINT_ROOT});
    }
};

}  // namespace wl
