#pragma once

#include "core/ui/ui_base.h"

namespace wl {

class Tween;

/// Covers the screen and takes all input while the player waits for the server or the other player.
class ConnectBlind : public UIBase {
public:
    void Open() override;

    /// Turns the indicator.
    Ref<Tween> m_twRot;
};

}  // namespace wl
