/*
 * Connects a test scene to the room service, either by itself on the first frame that allows it or
 * by a button. OnStart adds the room listeners before OnFrame makes the attempt, and
 * connectedToMaster then leads on to the lobby. Automatic joining is off because that listener
 * asks for the lobby itself.
 */
#include "net/test_tools/connect_tools.h"

#include "core/common/com_util.h"
#include "core/framework/scene_base.h"
#include "engine/room/room.h"
#include "engine/world/log.h"
#include "engine/world/world.h"

namespace wl {
namespace {

/// The running scene's place in the game's list of scenes; -1 for one outside it.
int SceneIndex() {
    for (const ESceneType eScene : ComUtil::GetEnumValues<ESceneType>()) {
        if (EnumName(eScene) == Scenes::Current()) return static_cast<int>(eScene);
    }
    return -1;
}

}  // namespace

void ConnectAndJoinFix::OnStart() {
    Room::SetAutoJoinLobby(false);
    Room::Notifications& room = Room::Events();
    room.connectedToMaster.Add(this, [] { Room::JoinLobby(); });
    room.joinedLobby.Add(this, [] { Log::Info("Joined the lobby"); });
    room.randomJoinFailed.Add(this, [] { Log::Info("No open room to join"); });
    room.joinedRoom.Add(this, [] { Log::Info("Joined the room {}", Room::Name()); });
    room.connectFailed.Add(this,
                           [](const std::string& cause) { Log::Warning("Could not connect: {}", cause); });
}

void ConnectAndJoinFix::OnFrame() {
    if (!AutoConnect || !ConnectInUpdate || Room::IsConnected()) return;
    // Cleared before connecting, so a failed attempt is not repeated on the next frame.
    ConnectInUpdate = false;
    // With Version 1, the scene at index 2 connects as "1.2", and one outside the list as "1.-1".
    Room::Connect(fmt::format("{}.{}", Version, SceneIndex()));
}

void TestConnectGui::OnGui() {
    const bool bConnected = Room::IsConnected();
    FlexibleSpace();
    BeginRow();
    if (GuiButton(bConnected ? "Disconnect" : "Connect", {400, 100})) {
        if (bConnected) {
            Room::Disconnect();
        } else {
            Room::Connect();
        }
    }
    GuiLabel(EnumName(Room::CurrentState()));
    EndRow();
}

}  // namespace wl
