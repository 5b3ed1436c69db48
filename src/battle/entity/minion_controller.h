#pragma once

#include "battle/entity/entity_controller.h"

namespace wl {

/// Walks one lane. Its instantiation data is key, team and level, followed by the lane's points.
class MinionController : public EntityController {
public:
    void Initialize() override;
    void InitFSMState() override;

    Route m_listWayPoint = MakeRoute();
};

}  // namespace wl
