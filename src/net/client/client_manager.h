#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/base_singleton.h"
#include "core/framework/scene_base.h"

namespace wl {

/// A level-up reward on its way from the battle to the lobby.
struct SRewardGoods {
    bool bGet = false;
    int nGold = 0;
    int nGem = 0;

    void Clear() { *this = {}; }
};

/// What the scenes share about the next or running match, and the connection to its room.
/// Every battle, the lone ones too, is played in a room; leaving one is always a disconnection.
class ClientManager : public BaseSingleton<ClientManager> {
public:
    void Init() override;

    // Scenes

    void SetCurScene(SceneBase* cScene) { m_CurScene = cScene; }
    Ref<SceneBase> GetCurScene() const { return m_CurScene; }
    bool IsCurSceneType(ESceneType eScene) const { return m_CurScene && m_CurScene->GetCurScene() == eScene; }
    void ShakeCamera();

    // The account. The web API's own session is `NetManager`'s.

    void SetSession(std::string strSession) { m_strSession = std::move(strSession); }
    const std::string& GetSession() const { return m_strSession; }
    void SetCurrentTime(const std::string& /*strCurDate*/) {}
    void Login() {}
    void LogOut();
    void Shutdown() { LogOut(); }

    void SetLevelReward(bool bGet, int nGold, int nGem) { m_sLevelReward = {bGet, nGold, nGem}; }
    SRewardGoods GetLevelReward() const { return m_sLevelReward; }
    void ClearReward() { m_sLevelReward.Clear(); }

    // The kind of match

    void SetTuto(bool flag, ESceneType nextScene);
    bool IsTutorial() const { return m_bTuto; }
    void SetMission(bool flag, int mission_key);
    /// Opens the battle scene to invite that friend. With 0 it only clears the friendly state.
    void ResetFriendlyBattleID(std::int64_t nSID);
    /// Opens the battle scene to follow an invitation.
    void GoFriendlyBattle(const std::string& strRoomName);
    bool IsFriendlyBattle() const { return m_bFriendlyBattle; }

    // The room

    /// Once connected, it creates the room that the kind of match needs or asks the server for one.
    void ConnectTolvan();
    void DisconnectTolvan();
    /// Gives the match up and returns to the lobby, connected or not.
    void AbandonMatch();
    /// Under a result page: leaves the match's room, as the other player expects, for a room of this
    /// player's own, which lasts until the page is closed with `AbandonMatch`. Meanwhile the server sees
    /// a player in a battle, and so answers a friend's invitation to him at once instead of sending it
    /// to a client that would drop it.
    void HoldRoomAlone();
    /// Under a mission's result page: its own room is kept for the same reason.
    void HoldRoom() { m_eHold = EHold::Holding; }
    /// The scene for whose result a room is held has gone another way than by its page: the room goes too,
    /// and a battle scene that connects meanwhile is connected once it has.
    void ReleaseHeldRoom();
    bool IsTolvanConnect() const { return m_bTolvanConnected; }
    /// For two players, and named by a new GUID whatever name is given.
    void CreateRoom(const std::string& strRoomName);
    void JoinRoom(const std::string& strRoomName);
    const std::string& GetRoomName() const { return m_strRoomName; }
    /// The deck that the server seated this player with in the room that it brokered, which the other side
    /// holds him to. It is the ready deck as the server knows it, so it can differ from the copy here.
    void SetSeatedDeck(std::vector<int> listDeck) { m_listSeatedDeck = std::move(listDeck); }
    /// The seated deck, or the ready deck in a room of his own.
    std::vector<int> GetDeckToPlay() const;

    Ref<SceneBase> m_CurScene;
    /// Losing the room does not lead back to the lobby: a result page is showing.
    bool IsDisconnectNoMove = false;
    /// Set when a match starts. Still set in the lobby, it means that the match was cut off.
    bool IsAbNormalGameEnd = false;
    /// The result is decided; the entities stop thinking.
    bool IsGameFinished = false;
    bool m_bTuto = false;
    bool m_bMission = false;
    int m_MissionKey = 0;

protected:
    void OnCreate() override;

private:
    void OnJoinedLobby();
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnTolvanJoinRoomFailed();
    void OnMasterSwitched(int newMaster);
    void OnDisconnected();
    void MoveTo(ESceneType eScene);

    std::string m_strSession;
    bool m_bTolvanConnected = false;
    std::string m_strRoomName;
    std::vector<int> m_listSeatedDeck;
    enum class EHold { None, Leaving, Holding, Releasing, Reconnecting };
    EHold m_eHold = EHold::None;
    bool m_bFriendlyBattle = false;
    std::int64_t m_nFriendlyBattleID = 0;
    SRewardGoods m_sLevelReward;
    ESceneType m_TutoNextScene = ESceneType::Lobby;
};

}  // namespace wl
