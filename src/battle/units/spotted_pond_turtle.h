#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

/// Upgraded, it leaves a time bomb where it dies. Values: fuse, radius, damage.
class SpottedPondTurtle : public UnitController {
public:
    SpottedPondTurtle() : UnitController({SpawnTint::Blue}) {}

    Routine CoDie() override {
        co_await CoFall();
        if (HasSpecial()) LeaveBomb();
        co_await EndOfFrame();
        Room::Destroy(Obj());
    }

private:
    void LeaveBomb() const {
        Spawn("TurtleBomb", GetPosition(),
              {TeamType, Row()._skill_active_1, Row()._skill_active_2, Row()._skill_active_3,
               Row()._sound_skill_start});
    }
};

}  // namespace wl
