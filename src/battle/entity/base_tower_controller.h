#pragma once

#include "battle/entity/building_controller.h"

namespace wl {

/// A side's fortress. It cracks below half of its HP, and its fall ends the match.
class BaseTowerController : public BuildingController {
public:
    void Initialize() override;
    void InitHUD() override;
    void OnAnimEvent(std::string_view strAnimEvent) override;
    void ArrowShot() override;
    int SetRpcHitted(ETeam eTeam, UnitAttackType eAtkType, int nAtkValue, int nAtkEff,
                     const std::string& strHitEff) override;
    Routine CoDie() override;

    ETeam m_TeamType = ETeam::End;
    int m_nState = 0;  ///< 1 once it has cracked.
};

}  // namespace wl
