#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

/// Upgraded, it leaves hatchlings where it dies. Value: how many.
class WaterMonitorController : public UnitController {
public:
    WaterMonitorController() : UnitController({SpawnTint::Purple}) {}

    Routine CoDie() override;

private:
    void SpawnChild();
};

}  // namespace wl
