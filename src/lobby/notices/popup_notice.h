#pragma once

#include "engine/world/application.h"
#include "lobby/common/info_popup.h"

namespace wl {

class Carousel;
class Label;

/// Pages of news to leaf through, in Korean or else in English.
class PopupNotice : public InfoPopup {
public:
    void Initialize() override;
    /// Opens the store page.
    void OnClickButton();
    void OnCneter(Object& /*page*/) {}

    Ref<Carousel> center_kr;
    Ref<Carousel> center_en;
    Ref<Label> m_ChkText1;
    Ref<Label> m_ChkText2;

private:
    Language m_language = Language::English;
};

}  // namespace wl
