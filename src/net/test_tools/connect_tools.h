#pragma once

#include <cstdint>

#include "engine/ui/immediate_gui.h"

namespace wl {

/// Connects to the room service and joins its lobby, for a scene that has no client manager.
class ConnectAndJoinFix : public Component {
public:
    bool AutoConnect = true;
    std::uint8_t Version = 1;
    /// Cleared by the one automatic attempt.
    bool ConnectInUpdate = true;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A button in the screen's corner that connects and disconnects, with the connection's state beside it.
class TestConnectGui : public ImmediateGui {
    void OnGui() override;
};

}  // namespace wl
