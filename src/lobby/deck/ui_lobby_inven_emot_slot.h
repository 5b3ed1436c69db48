/*
 * Routes an inventory emoticon's three taps; only the slot's callback is kept here, while those
 * for info and use live in the base class.
 */
#pragma once

#include "lobby/deck/lobby_slot.h"

namespace wl {

/// One emoticon of the inventory.
class UILobbyInvenEmotSlot : public LobbyEmoticonSlot {
public:
    void init(int key, CardType eType, KeyCallback onSlot, KeyCallback onUse, KeyCallback onInfo);
    void DisplayKey() override;
    void Select(bool bShow) override;

    void OnClickSlot() { Report(CallbackSlot); }
    void OnClickInfo() { Report(CallbackInfo); }
    void OnClickUse() { Report(CallbackUse); }

private:
    KeyCallback CallbackSlot;
};

}  // namespace wl
