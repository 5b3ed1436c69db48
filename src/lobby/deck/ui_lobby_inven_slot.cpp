/*
 * Draws an inventory card, passing DisplayCard false for an Unavailable one, and stores the
 * callbacks for its three taps.
 */
#include "lobby/deck/ui_lobby_inven_slot.h"

namespace wl {

void UILobbyInvenSlot::init(int key, CardType eType, KeyCallback onInfo, KeyCallback onDeck,
                            KeyCallback onUse) {
    Assign(key, eType, std::move(onInfo), std::move(onUse));
    CallbackDeck = std::move(onDeck);
}

void UILobbyInvenSlot::DisplayKey() {
    DisplayCard(m_CardType != CardType::Unavailable);
    DisplayInventoryState();
}

}  // namespace wl
