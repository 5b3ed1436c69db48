/*
 * Registers the lobby scene, whose builder creates the scene object and the services for ads and
 * push. The page and popup registrations run straight away, outside that builder, so rebuilding
 * the scene doesn't repeat them.
 */
#include "content/scenes/lobby_scene.h"

#include "content/ui/lobby/lobby_ui.h"
#include "engine/world/world.h"
#include "lobby/scene/scene_lobby.h"
#include "net/services/ads.h"
#include "net/services/push.h"

namespace wl {

void RegisterLobby() {
    Scenes::Register("Lobby", [] {
        World::Create("SceneLobby").Add<SceneLobby>();
        World::Create("Ads").Add<Ads>();
        World::Create("Push").Add<Push>();
    });
    RegisterMainPage();
    RegisterTourPointer();
    RegisterMailbox();
    RegisterLevelUp();
    RegisterOptions();
    RegisterNotices();
    RegisterFriends();
}

}  // namespace wl
