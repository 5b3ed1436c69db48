#pragma once

#include "battle/entity/entity_controller.h"

namespace wl {

/// What lane towers and bases share: the scene places them, and they stand, shoot and take no conditions.
class BuildingController : public EntityController {
public:
    void InitFSMState() override;
    void Trace() override {}
    void AttackStart() override;
    void SetCondition(ETeam, ECondition, float, float, float, bool, const std::string&, bool) override {}

    int m_nMaxHP = 0;

protected:
    /// The common set-up, at full HP. False when the row is missing.
    bool InitBuilding(int nKey, ETeam eTeam);
};

}  // namespace wl
