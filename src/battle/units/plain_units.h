/*
 * Each unit here only passes its traits to UnitController, which does the set-up, movement and
 * fighting. The two with turnsOnly are steered by rotation instead of being given a destination.
 */
#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

// The units that only walk or fly, and fight.

class PangolinController : public UnitController {
public:
    PangolinController() : UnitController({SpawnTint::Purple}) {}
};

class SylvanController : public UnitController {
public:
    SylvanController() : UnitController({SpawnTint::Red}) {}
};

// UnitController::Initialize runs InitSpecial before it starts the AI routine and sets
// IsInitialized itself only at the end, so setting the flag here opens it earlier.
class DrakenController : public UnitController {
public:
    DrakenController() : UnitController({SpawnTint::Red}) {}

private:
    /// It alone already acts in its very first decision.
    void InitSpecial() override { IsInitialized = true; }
};

class GroundSlothController : public UnitController {
public:
    GroundSlothController() : UnitController({SpawnTint::Blue}) {}
};

class WaterMonitorChild : public UnitController {
public:
    // WaterMonitorController sends this key with its own side and level when it creates the
    // hatchlings.
    static constexpr int kKey = 2001;

    WaterMonitorChild() : UnitController({SpawnTint::Purple, Patrol::Straight}) {}
};

class MeganeuraController : public UnitController {
public:
    MeganeuraController()
        : UnitController({.tint = SpawnTint::Purple, .patrol = Patrol::Air, .turnsOnly = true}) {}
};

class GiantHoneybee : public UnitController {
public:
    GiantHoneybee() : UnitController({.tint = SpawnTint::Red, .patrol = Patrol::Air, .turnsOnly = true}) {}
};

}  // namespace wl
