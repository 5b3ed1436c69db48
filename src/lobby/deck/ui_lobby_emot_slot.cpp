/*
 * Draws a ready emoticon and ties its animation to its selection; the frame is drawn here only
 * when the type is not Mine.
 */
#include "lobby/deck/ui_lobby_emot_slot.h"

namespace wl {

void UILobbyEmotSlot::init(int key, CardType eType, KeyCallback onSlot, KeyCallback onInfo) {
    Assign(key, eType, std::move(onInfo));
    Callback = std::move(onSlot);
}

void UILobbyEmotSlot::DisplayKey() {
    DisplayEmoticon();
    DisplayReadyState();
    if (m_CardType != CardType::Mine) DisplayFrame();
}

void UILobbyEmotSlot::Select(bool bShow) {
    LobbySlot::Select(bShow);
    Animate(bShow);
}

}  // namespace wl
