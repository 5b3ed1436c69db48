/*
 * Opens test panels under the scene's UiRoot and sends one trial call to the other players.
 */
#include "net/test_tools/scene_controls.h"

#include "engine/room/room.h"
#include "engine/ui/ui.h"
#include "engine/world/templates.h"
#include "engine/world/world.h"

namespace wl {
namespace {

void OpenPanel(std::string_view path) {
    Instantiate(path, {.parent = &World::FindComponent<UiRoot>()->Obj()});
}

}  // namespace

void TestSceneLobby::OnCreate() {
    Room::Events().connectedToMaster.Add(this, [] { OpenPanel("UI/Panel_Login"); });
}

void TestGameControl::OnStart() {
    tolvanView = View();
    StartRoutine("CoCheckAnotherPlayer", CoCheckAnotherPlayer());
}

// Waits a frame at a time until this client shares a room with someone. Only the master then
// calls, as SetArea is registered for Sender::Master.
Routine TestGameControl::CoCheckAnotherPlayer() {
    while (!Room::IsInRoom() || Room::OtherPlayers().empty()) co_await EndOfFrame();
    if (Room::IsMaster()) CallOthers("SetArea", true);
}

void TestGameControl::OnClickRoom() { OpenPanel("UI/Panel_LobbyMain"); }

}  // namespace wl
