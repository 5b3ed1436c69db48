#pragma once

#include "battle/fields/owned_area.h"

namespace wl {

/// Slows those that enter for as long as it has left.
/// Data: the owner's view id, side, diameter, seconds, the change of speed as a share.
class TurtleField : public OwnedArea {
    void OnStart() override;
    void OnFrame() override { CountDown(m_fSlowTime); }
    void Affect(EntityController& entity) override;

    float m_fSlowTime = 0;
    float m_fSlowValue = 0;
};

}  // namespace wl
