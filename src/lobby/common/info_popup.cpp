/*
 * Opens through the base class before restarting the optional tween, and plays the click before
 * the base closes.
 */
#include "lobby/common/info_popup.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/tween.h"

namespace wl {

void InfoPopup::Open() {
    UIBase::Open();
    PlayUiSound(ESoundID::ui_popup_open);
    if (m_Tween) m_Tween->Restart();
}

void InfoPopup::Close() {
    PlayUiSound(ESoundID::ui_click);
    UIBase::Close();
}

}  // namespace wl
