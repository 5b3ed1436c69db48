/*
 * Routes the two taps of a ready emoticon: Callback, kept here, takes the slot itself, and the
 * inherited CallbackInfo takes the info button.
 */
#pragma once

#include "lobby/deck/lobby_slot.h"

namespace wl {

/// One of the ready emoticons.
class UILobbyEmotSlot : public LobbyEmoticonSlot {
public:
    void init(int key, CardType eType, KeyCallback onSlot, KeyCallback onInfo);
    void DisplayKey() override;
    void Select(bool bShow) override;

    void OnClickSlot() { Report(Callback); }
    void OnClickInfo() { Report(CallbackInfo); }

private:
    KeyCallback Callback;
};

}  // namespace wl
