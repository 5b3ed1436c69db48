#pragma once

#include "engine/world/application.h"
#include "engine/world/callback.h"
#include "lobby/common/info_popup.h"

namespace wl {

class Label;
class Picture;

/// The day's event, with a tick that puts it away until tomorrow.
class PopupEvent : public InfoPopup {
public:
    void Initialize() override;
    void Close() override;
    /// Runs when the popup closes ticked.
    void SetCB(Callback<> callback) { CB = std::move(callback); }
    void OnClickCheck1();
    void OnCneter(Object& /*page*/) {}

    Ref<Picture> m_uiTexture;
    Ref<Object> m_Check1;
    Ref<Label> m_ChkText;

private:
    Callback<> CB;
    Language m_language = Language::English;
};

}  // namespace wl
