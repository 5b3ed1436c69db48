#pragma once

#include "battle/units/unit_controller.h"

namespace wl {

/// A flier that, upgraded, comes back to life once.
/// Values: seconds before its ashes stir, share of its HP that it returns with.
class LezraController : public UnitController {
public:
    LezraController()
        : UnitController({.tint = SpawnTint::Green, .patrol = Patrol::Air, .turnsOnly = true}) {}

    void InitFSMState() override;
    void ArrowShot() override { AimAndShoot("BaseArrow", "ef_qel_dmk_lezra_fire"); }
    void RpcTransition(ETransition eTransition) override;
    Routine CoDie() override;

private:
    bool WillRevive() const { return m_bRevivePossible && HasSpecial(); }
    Routine Revive();
    void Rise();

    bool m_bRevivePossible = true;
};

}  // namespace wl
