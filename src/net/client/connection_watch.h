#pragma once

#include <utility>

#include "engine/world/system.h"

namespace wl {

/// Tells a room connection that was lost, or never made, from one that the game ended itself.
class ConnectionWatch : public System {
public:
    void OnConnecting() { m_bAskedToLeave = false; }
    void OnLeaving() { m_bAskedToLeave = true; }
    void OnDisconnected() { m_bLost = !m_bAskedToLeave; }

    /// True once for each loss.
    bool TakeLoss() { return std::exchange(m_bLost, false); }

private:
    bool m_bAskedToLeave = false;
    bool m_bLost = false;
};

}  // namespace wl
