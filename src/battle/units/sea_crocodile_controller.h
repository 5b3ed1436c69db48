#pragma once

#include "battle/entity/effects.h"
#include "battle/units/unit_controller.h"

namespace wl {

/// Slams the ground, hitting all around its target. Value: radius.
class SeaCrocodileController : public UnitController {
public:
    SeaCrocodileController() : UnitController({SpawnTint::Blue}) {}

    void Attack() override { Splash("ef_qel_scroco_skill_ex"); }

    void OnAnimEvent(std::string_view strAnimEvent) override {
        UnitController::OnAnimEvent(strAnimEvent);
        if (strAnimEvent == "event1") ShowEffectAt("ef_qel_scroco_skill", m_tfPointRoot, Obj().Rotation());
    }
};

}  // namespace wl
