#include "support/sign_in.h"

#include "engine/services/prefs.h"
#include "engine/world/engine.h"

namespace wl {

void SignIn(Player& player, std::string_view nickname) {
    // Only the player in this process starts without a scene; the others' profiles come prepared.
    if (player.Scene().empty()) {
        Prefs::SetInt("TERMS", 1);
        Engine::Current().LoadSceneNow("Loding");
    }
    ChooseGuest(player);
    EnterNickname(player, nickname);
    EnterLobby(player);
}

void ChooseGuest(Player& player) {
    player.WaitFor("OnClickGuestLogin");
    player.Tap("OnClickGuestLogin");
    player.Tap("PopupMessage/OnClickOK");
}

void EnterNickname(Player& player, std::string_view nickname) {
    player.WaitFor("PopupNickname");
    player.Tap("PopupNickname/nickname");
    player.Do("type " + std::string(nickname));
    player.Tap("PopupNickname/OnClickOK");
}

void EnterLobby(Player& player) {
    player.WaitFor("PageLoding/OnClickOk");
    player.Wait(0.3);  // It slides in.
    player.Tap("PageLoding/OnClickOk");
    player.WaitForScene("Lobby");
    player.Wait(0.1);
}

}  // namespace wl
