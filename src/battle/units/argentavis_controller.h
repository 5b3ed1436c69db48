#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

/// A flier whose shot, upgraded, slows. Values: seconds, share of speed lost.
class ArgentavisController : public UnitController {
public:
    ArgentavisController()
        : UnitController(
              {.tint = SpawnTint::Purple, .patrol = Patrol::Air, .turnsOnly = true, .findsFirePoint = true}) {
    }

    void ArrowShot() override {
        if (!HasSpecial()) return UnitController::ArrowShot();
        AimAndShoot("EffectArrow", "ef_qel_argentavis_skill",
                    {ECondition::MoveSpeed, Row()._skill_active_1, -Row()._skill_active_2,
                     "ef_qel_master_freezing", true, false});
    }
};

}  // namespace wl
