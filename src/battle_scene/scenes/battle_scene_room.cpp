// The server's answers about a room that it brokers.

#include "battle_scene/scenes/battle_scene.h"
#include "engine/world/log.h"
#include "net/api/match.h"
#include "net/client/client_manager.h"

namespace wl {

// Only Success and NoRoom are acted on; after another result nothing happens here.
void BattleScene::OnRecvFindRoom(const CResInGameFind& res) {
    if (res.data.result == eResult::Success) {
        Log::Info("FindRoom Success.. Name:{}", res.data.room_name);
        m_ClientMgr->SetSeatedDeck(res.data.deck_key);
        m_ClientMgr->JoinRoom(res.data.room_name);
    } else if (res.data.result == eResult::NoRoom) {
        // With no room to join, a friendly battle disconnects, while other matches go on to host a
        // room of their own.
        m_ClientMgr->IsFriendlyBattle() ? m_ClientMgr->DisconnectTolvan() : m_ClientMgr->CreateRoom("");
    }
}

void BattleScene::OnRecvCreateRoom(const CResInGameCreate& res) {
    if (res.data.result == eResult::Success) {
        m_ClientMgr->SetSeatedDeck(res.data.deck_key);
        // The creator takes Blue, which leaves Red to the guest.
        return InitSummoner(ETeam::Blue);
    }
    Log::Error("OnRecvCreateRoom Err : {}", EnumName(res.data.result));
}

// SceneGame's override runs this first and then tells the player why the friend cannot come, so a
// refusal is only logged here.
void BattleScene::OnRecvCreateFriendlyRoom(const CResInGameCreateWithFriend& res) {
    if (res.data.result == eResult::Success) {
        m_ClientMgr->SetSeatedDeck(res.data.deck_key);
        return InitSummoner(ETeam::Blue);
    }
    Log::Error("OnRecvCreateFriendlyRoom Err : {}", EnumName(res.data.result));
}

}  // namespace wl
