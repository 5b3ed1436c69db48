#pragma once

#include "battle/fields/owned_area.h"

namespace wl {

/// Draws enemies to its centre, and stuns those that enter for as long as it has left.
/// Data: the owner's view id, side, radius, seconds, an attack value that deals no damage.
class BlackholeArea : public OwnedArea {
public:
    float m_fSuctionPower = 0.2f;  ///< Units a second.

private:
    void OnStart() override;
    void OnFrame() override;
    void Affect(EntityController& entity) override;

    float m_fRange = 0;
    float m_fProcTime = 0;
    int m_nAtkValue = 0;
};

}  // namespace wl
