/*
 * Routes an inventory card's taps: the one on the slot goes through CallbackDeck, since this class
 * adds no callback of its own.
 */
#pragma once

#include "lobby/deck/lobby_slot.h"

namespace wl {

/// One card of the inventory.
class UILobbyInvenSlot : public LobbyCardSlot {
public:
    void init(int key, CardType eType, KeyCallback onInfo, KeyCallback onDeck, KeyCallback onUse);
    void DisplayKey() override;
    CardType GetCardType() const { return m_CardType; }

    void OnClickSlot() { Report(CallbackDeck); }
    void OnClickInfo() { Report(CallbackInfo); }
    void OnClickUse() { Report(CallbackUse); }
};

}  // namespace wl
