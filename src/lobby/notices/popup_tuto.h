#pragma once

#include "engine/world/callback.h"
#include "lobby/common/info_popup.h"

namespace wl {

/// Offers to skip the tutorial.
class PopupTuto : public InfoPopup {
public:
    void SetCallback(Callback<> onSkip) { callback = std::move(onSkip); }
    void OnSkip() {
        callback();
        Close();
    }

private:
    Callback<> callback;
};

}  // namespace wl
