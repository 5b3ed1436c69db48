/*
 * Packs the arguments of each call into a request record and sends it without waiting for the
 * answer. Match requests go straight out, while those for friends, mail and friendly battles pass
 * through `SendBehindBlind`, which raises the blind first. A new request that blocks the player
 * belongs on the second path, and its listener then has to lower the blind.
 */
#include "net/client/net_manager.h"

#include "battle/entity/entity_manager.h"
#include "core/events/events.h"
#include "core/player/data_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/room/room.h"
#include "engine/world/log.h"
#include "net/api/friends.h"
#include "net/api/match.h"
#include "net/api/post.h"

namespace wl {

// The flag and the popup change together here and in `HideConnectServer`. Lowering the popup
// through `UIManager` directly leaves `IsWaiting` set. It is a flag and not a count, so with two
// requests under way the first hide clears it for both.
void NetManager::ShowConnectServer() {
    IsWaiting = true;
    UIManager::Instance().ActiveWaitPopup(true);
}

void NetManager::HideConnectServer() {
    IsWaiting = false;
    UIManager::Instance().ActiveWaitPopup(false);
}

// Taking a reference to the base lets one method send every kind of request without slicing it.
// The callers pass temporaries, which are gone once their statement ends.
void NetManager::SendBehindBlind(ReqBase&& request) {
    ShowConnectServer();
    request.SendRequest();
}

void NetManager::RequestFindRoom(const std::vector<int>& deck_key, bool bRoomClean,
                                 const std::string& strRoomName) {
    // Designated initialisers must follow the order in which the record declares its fields, so
    // reordering those breaks this call.
    ReqInGameFind({.cleanRoom = bRoomClean, .deck_key = deck_key, .room_name = strRoomName}).SendRequest();
}

void NetManager::RequestCreateRoom(const std::string& strRoomName, const std::vector<int>& deck_key) {
    ReqInGameCreate({.room_name = strRoomName, .deck_key = deck_key}).SendRequest();
}

void NetManager::RequestGetRoomPlayer(const std::string& strRoomName) {
    ReqInGameOtherAccount({.room_name = strRoomName}).SendRequest();
}

void NetManager::RequestGameStart(const std::string& strRoomName) {
    ReqInGameBegin({.room_name = strRoomName}).SendRequest();
}

void NetManager::RequestGameEnd(const CEventFinishGame& cInfo) {
    // The opponent is looked up at the time of the call, so the report has to be made while the
    // entities of the match still exist. Without one nothing is sent, and no answer follows.
    const auto opponent = EntityManager::Instance().GetMatchPlayer();
    if (!opponent) {
        Log::Error("A match without an opponent cannot be reported");
        return;
    }
    ReqInGameFinish request;
    request.room_name = Room::Name();
    request.match_account_sid = opponent->account_sid;
    // The enumerations travel as plain numbers, so renumbering their values changes what the
    // server is told.
    request.match_account_team = static_cast<int>(opponent->m_eTeam);
    request.win_team = static_cast<int>(cInfo.eWinTeam);
    request.occupation = static_cast<int>(cInfo.eBaseOccu);
    request.top_tower = static_cast<int>(cInfo.eTopTower);
    request.bottom_tower = static_cast<int>(cInfo.eBotTower);
    request.SendRequest();
}

void NetManager::RequestFriendList() { SendBehindBlind(ReqGetFriendList()); }

void NetManager::RequestFriendRequestList() { SendBehindBlind(ReqGetFriendRequestList()); }

void NetManager::RequestFriendSearch(const std::string& strNickname) {
    SendBehindBlind(ReqGetSearchFriend({.nickname = strNickname}));
}

void NetManager::RequestFriendRequest(std::int64_t nSID) {
    // The record's own `sid` is not named and stays 0; the friend is identified by account alone.
    SendBehindBlind(ReqFriendRequest({.friend_account_sid = nSID}));
}

void NetManager::RequestFriendAgree(std::int64_t nSID) {
    SendBehindBlind(ReqFriendAgree({.friend_account_sid = nSID}));
}

void NetManager::RequestFriendCancel(std::int64_t nSID) {
    SendBehindBlind(ReqFriendCancel({.friend_account_sid = nSID}));
}

void NetManager::RequestFriendRemove(std::int64_t nSID) {
    SendBehindBlind(ReqFriendRemove({.friend_account_sid = nSID}));
}

void NetManager::RequestFriendInfo(std::int64_t nSID) {
    SendBehindBlind(ReqFriendInfo({.friend_account_sid = nSID}));
}

void NetManager::RequestFriendCheck(std::int64_t nSID) {
    SendBehindBlind(ReqCheckMatchFriend({.friend_account_sid = nSID}));
}

void NetManager::RequestFriendlyBattle(std::int64_t nSID, const std::string& strRoomName) {
    SendBehindBlind(ReqInGameCreateWithFriend({.room_name = strRoomName,
                                               .deck_key = DataManager::Instance().GetReadyDeckList(),
                                               .friend_account_sid = nSID}));
}

void NetManager::RequestMailList() { SendBehindBlind(ReqPostGetList()); }

// This id is the mail's own, not an account's as in the friend calls.
void NetManager::RequestMailRecv(std::int64_t nSID) { SendBehindBlind(ReqPostReceive({.post_sid = nSID})); }

void NetManager::RequestMailRecvAll() { SendBehindBlind(ReqPostReceiveAll()); }

}  // namespace wl
