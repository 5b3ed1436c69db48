#pragma once

#include "lobby/deck/lobby_slot.h"

namespace wl {

/// One card of the ready deck.
class UILobbyDeckSlot : public LobbyCardSlot {
public:
    void Init(int key, CardType eType, KeyCallback onInfo, KeyCallback onDeck);
    void StartUp() override;
    void DisplayKey() override;
    void Clear() override;

    void OnClickDeck() { Report(CallbackDeck); }
    void OnClickDeckInfo() { Report(CallbackInfo); }
    void OnClickDeckMinion();

    /// Jitters about the slot's place, once or for ever.
    Routine CoShake(float amount, float duration);
    Routine CoShakeLoop();

private:
    Vec3 originPos;
};

}  // namespace wl
