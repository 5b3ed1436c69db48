/*
 * Asks for two ticks before the player can agree. The active state of the two marks is the only
 * record of the ticks, and it decides both the button's colour and whether a click on it counts.
 */
#include "lobby/popups/popup_terms.h"

#include "core/common/settings.h"
#include "core/sound/sound_manager.h"
#include "engine/services/links.h"
#include "engine/ui/sprite.h"

namespace wl {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void PopupTerms::Open() {
    UIBase::Open();
    m_Check1->SetActive(false);
    m_Check2->SetActive(false);
    ChangeColor();
}

void PopupTerms::Close() {
    DefaultClickSound();
    UIBase::Close();
}

void PopupTerms::OnClickAgree() {
    DefaultClickSound();
    // Grey is only a colour and does not stop clicks, so the ticks are checked here too.
    if (!AreBothTicked()) return;
    CB();
    Close();
}

void PopupTerms::ChangeColor() { m_BtnAgree->SetColor(AreBothTicked() ? kWhite : kGrey); }

void PopupTerms::DefaultClickSound() { PlayUiSound(ESoundID::ui_click); }

void PopupTerms::ToggleMark(Object& mark) {
    DefaultClickSound();
    mark.SetActive(!mark.IsActiveSelf());
    ChangeColor();
}

void PopupTerms::ViewPage(const char* path) {
    DefaultClickSound();
    OpenLink(Settings::Current().imageUrl + path);
}

}  // namespace wl
