/*
 * Carries a player into and out of a room through the room service's notifications. Connecting
 * leads to the lobby, the lobby step creates a room or asks the game server for one, and a created
 * room is announced according to the kind of match. On the way out, the disconnection notice picks
 * the next scene or connects again. `m_eHold` remembers what was intended between asking for a
 * disconnection and its notice, so it is set before the link is closed.
 */
#include "net/client/client_manager.h"

#include <utility>

#include "battle/entity/entity_manager.h"
#include "core/common/com_type.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/player/data_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/room/room.h"
#include "engine/services/identity.h"
#include "engine/services/push_service.h"
#include "engine/world/application.h"
#include "engine/world/log.h"
#include "net/client/connection_watch.h"
#include "net/client/net_manager.h"
#include "net/services/kavrel_manager.h"

namespace wl {
namespace {

// A room of this size is full with its creator, so no second player can enter a tutorial, mission
// or held room.
constexpr int kLonePlayer = 1;
constexpr int kTwoPlayers = 2;

std::vector<int> ReadyDeck() { return DataManager::Instance().GetReadyDeckList(); }

}  // namespace

void ClientManager::OnCreate() {
    BaseSingleton::OnCreate();
    Application::Power().runInBackground = true;
    IsAbNormalGameEnd = false;
}

void ClientManager::Init() {
    Application::Power().keepScreenOn = true;

    Room::Notifications& room = Room::Events();
    room.connected.Add(this, [this] { m_bTolvanConnected = true; });
    room.connectedToMaster.Add(this, [] { Room::JoinLobby(); });
    room.joinedLobby.Add(this, &ClientManager::OnJoinedLobby);
    room.createdRoom.Add(this, &ClientManager::OnCreatedRoom);
    room.joinedRoom.Add(this, &ClientManager::OnJoinedRoom);
    room.joinFailed.Add(this, &ClientManager::OnTolvanJoinRoomFailed);
    room.masterSwitched.Add(this, &ClientManager::OnMasterSwitched);
    room.disconnected.Add(this, &ClientManager::OnDisconnected);
}

void ClientManager::MoveTo(ESceneType eScene) {
    // Without a current scene the move is dropped, not kept for later.
    if (m_CurScene) m_CurScene->SetNextScene(eScene);
}

void ClientManager::ShakeCamera() {
    if (m_CurScene) m_CurScene->ShakeCam();
}

void ClientManager::LogOut() {
    m_strSession.clear();
    MoveTo(ESceneType::Intro);
}

void ClientManager::SetTuto(bool flag, ESceneType nextScene) {
    m_bTuto = flag;
    m_TutoNextScene = nextScene;
}

void ClientManager::SetMission(bool flag, int mission_key) {
    m_bMission = flag;
    m_MissionKey = mission_key;
}

// The emptied room name makes `OnJoinedLobby` host a room instead of looking for one. An id of 42
// therefore ends in a new room and an invitation to 42, while 0 leaves the scene as it is.
void ClientManager::ResetFriendlyBattleID(std::int64_t nSID) {
    m_nFriendlyBattleID = nSID;
    m_strRoomName.clear();
    m_bFriendlyBattle = nSID != 0;
    if (m_bFriendlyBattle) MoveTo(ESceneType::Game_forest);
}

// The name must not be empty, since `OnJoinedLobby` takes a friendly battle without a name for one
// that this player hosts.
void ClientManager::GoFriendlyBattle(const std::string& strRoomName) {
    m_strRoomName = strRoomName;
    m_bFriendlyBattle = true;
    MoveTo(ESceneType::Game_forest);
}

std::vector<int> ClientManager::GetDeckToPlay() const {
    return m_listSeatedDeck.empty() ? ReadyDeck() : m_listSeatedDeck;
}

void ClientManager::ConnectTolvan() {
    // The old link is still closing and its notice has yet to come. The wish is noted here, and
    // `OnDisconnected` calls this method again.
    if (m_eHold == EHold::Releasing) {
        m_eHold = EHold::Reconnecting;
        return;
    }
    m_listSeatedDeck.clear();  // Each battle is seated anew.
    GetSystem<ConnectionWatch>().OnConnecting();
    // The push token tells the server whose connection this is, so that a friend who asks learns that this
    // player is in a battle, even one that he plays alone.
    if (!m_bTolvanConnected) Room::Connect(ComType::TOLVAN_VERSION, PushService::Token());
}

void ClientManager::DisconnectTolvan() {
    IsAbNormalGameEnd = false;
    // Marked before the link closes, so that the notice counts as asked for and not as a loss.
    GetSystem<ConnectionWatch>().OnLeaving();
    Room::Disconnect();
}

void ClientManager::AbandonMatch() {
    // Both resets come before the disconnection: a hold left in place would make `OnDisconnected`
    // connect again, and the flag would keep it from moving to the lobby.
    m_eHold = EHold::None;
    IsDisconnectNoMove = false;
    DisconnectTolvan();
    // A connection that is up or on its way ends with its own notice, which leads to the lobby.
    if (Room::CurrentState() == Room::State::Disconnected) MoveTo(ESceneType::Lobby);
}

void ClientManager::HoldRoomAlone() {
    // Without a link no notice of leaving comes to go on from, so the held room is sought at once.
    if (Room::CurrentState() == Room::State::Disconnected) {
        m_eHold = EHold::Holding;
        return ConnectTolvan();
    }
    // From here the notice turns Leaving into Holding and connects again, and the lobby step then
    // creates the room for one.
    m_eHold = EHold::Leaving;
    DisconnectTolvan();
}

void ClientManager::ReleaseHeldRoom() {
    // In the other states nothing is held or the release is already under way, so a second call
    // does not undo a pending reconnection.
    if (m_eHold != EHold::Leaving && m_eHold != EHold::Holding) return;
    // Nor does one come when there is no link to close, and then there is nothing left to release.
    m_eHold = Room::CurrentState() == Room::State::Disconnected ? EHold::None : EHold::Releasing;
    DisconnectTolvan();
}

void ClientManager::CreateRoom(const std::string& /*strRoomName*/) { Room::Create(NewGuid(), kTwoPlayers); }

void ClientManager::JoinRoom(const std::string& strRoomName) { Room::Join(strRoomName); }

void ClientManager::OnJoinedLobby() {
    Log::Info("Joined Lobby");
    // The hold is tested before the friendly flag, which may still be set from the match just
    // finished and would otherwise send a new invitation.
    if (m_bTuto || m_bMission || m_eHold == EHold::Holding) {
        Room::Create(NewGuid(), kLonePlayer);
    } else if (m_bFriendlyBattle && m_strRoomName.empty()) {
        Room::Create(NewGuid(), kTwoPlayers);
    } else {
        // `m_strRoomName` may still name an earlier room, so it is passed on only for a friendly
        // battle.
        NetManager::Instance().RequestFindRoom(ReadyDeck(), false, m_bFriendlyBattle ? m_strRoomName : "");
    }
}

void ClientManager::OnCreatedRoom() {
    m_strRoomName = Room::Name();
    Log::Info("Created room: {}", m_strRoomName);
    if (m_eHold == EHold::Holding) return;  // It only shows that he is still in a battle.
    if (m_bTuto) {
        CEventManager::Instance().ExcuteEvent(CEventTuto(0));
    } else if (m_bMission) {
        CEventManager::Instance().ExcuteEvent(CEventMission(0));
    } else if (m_bFriendlyBattle) {
        NetManager::Instance().RequestFriendlyBattle(m_nFriendlyBattleID, m_strRoomName);
    } else {
        NetManager::Instance().RequestCreateRoom(m_strRoomName, ReadyDeck());
    }
}

void ClientManager::OnJoinedRoom() {
    m_strRoomName = Room::Name();
    Log::Info("Joined room: {}", m_strRoomName);
}

void ClientManager::OnTolvanJoinRoomFailed() {
    Log::Info("OnTolvanJoinRoomFailed");
    // The retry carries no room name, so a failed invitation also goes on as a search without one.
    NetManager::Instance().RequestFindRoom(ReadyDeck(), true, "");
}

void ClientManager::OnMasterSwitched(int newMaster) {
    Log::Info("MASTER SWITCHED ==== OwnerID:{}", newMaster);
    UIManager::Instance().ActiveWaitPopup(false);
    EntityManager::Instance().AIStart();
}

void ClientManager::OnDisconnected() {
    m_bTolvanConnected = false;
    // Reading and clearing in one step keeps a hold from acting twice: a Reconnecting left behind
    // would connect again after the next disconnection too.
    switch (std::exchange(m_eHold, EHold::None)) {
        case EHold::Leaving:
            m_eHold = EHold::Holding;
            return ConnectTolvan();
        case EHold::Releasing:
            return;  // The scene that it was held for has gone.
        case EHold::Reconnecting:
            return ConnectTolvan();
        default:
            break;
    }
    // A tutorial is completed by whatever ends its connection, whether asked for or not.
    if (m_bTuto) {
        KavrelManager::Instance().TutorialComplete();
        MoveTo(m_TutoNextScene);
    } else if (!IsDisconnectNoMove) {
        // Told only on this path, so a connection that drops under a result page or in a tutorial
        // is not recorded as a loss.
        GetSystem<ConnectionWatch>().OnDisconnected();
        MoveTo(ESceneType::Lobby);
    }
}

}  // namespace wl
