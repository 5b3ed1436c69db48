#pragma once

#include "core/ui/ui_base.h"

namespace wl {

class Tween;

/// Base of the popups that describe an item or a player: they open and close with a sound.
class InfoPopup : public UIBase {
public:
    void Open() override;
    void Close() override;

    /// Played at every opening, if there is one.
    Ref<Tween> m_Tween;
};

}  // namespace wl
