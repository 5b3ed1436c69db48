/*
 * Handles the friend answers and the invitation to a friendly match. Most handlers pass the answer
 * through Accept, update a popup if there is one, and finish with the answer's ProcessBase. A
 * friend request and a match check look at the result themselves, because some of their refusals
 * deserve a message to the player. An accepted invitation travels through the message popup and
 * comes back as a room name that starts the match.
 */
#include "core/common/com_util.h"
#include "core/events/events.h"
#include "core/ui/ui_manager.h"
#include "lobby/friends/popup_friend.h"
#include "lobby/popups/popup_message.h"
#include "lobby/rank/popup_match_deck.h"
#include "lobby/scene/scene_lobby.h"
#include "net/api/friends.h"
#include "net/api/match.h"
#include "net/client/client_manager.h"
#include "net/client/net_manager.h"

namespace wl {
namespace {

constexpr int kStringRequestSent = 215;
constexpr int kStringAlreadyRequested = 549;

// Works for an answer that has a friends list and a ProcessBase; nType tells the popup which of
// its lists to fill.
template <class Answer>
void ShowList(int nType, const Answer& cAnswer) {
    if (const auto popup = UIManager::Instance().GetPopup<PopupFriend>(EUIDialog::PopupFriend))
        popup->SetList(nType, cAnswer.friends);
    // Stands outside the test, so the answer is processed even when there is no popup to show it.
    cAnswer.ProcessBase();
}

}  // namespace

void SceneLobby::OnRecvFriendList(const CResGetFriendList& cRes) {
    if (Accept(__func__, cRes.data)) ShowList(PopupFriend::kFriends, cRes.data);
}

void SceneLobby::OnRecvFriendReqList(const CResGetFriendRequestList& cRes) {
    if (Accept(__func__, cRes.data)) ShowList(PopupFriend::kRequests, cRes.data);
}

void SceneLobby::OnRecvFriendFind(const CResGetSearchFriend& cRes) {
    if (Accept(__func__, cRes.data)) ShowList(PopupFriend::kSearch, cRes.data);
}

void SceneLobby::OnRecvFriendReqeust(const CResFriendRequest& cRes) {
    // Tested ahead of Accept, which would log the duplicate as an error and return false. This
    // branch therefore has to raise the blind itself.
    if (cRes.data.result == eResult::DuplicateRequest) {
        m_NetMgr->HideConnectServer();
        ShowMessage(ComUtil::GetString(kStringAlreadyRequested));
    } else if (Accept(__func__, cRes.data)) {
        ShowMessage(ComUtil::GetString(kStringRequestSent));
    } else {
        return;
    }
    // Reached after a success and after a duplicate; other refusals have returned above.
    cRes.data.ProcessBase();
}

void SceneLobby::OnRecvFriendAgree(const CResFriendAgree& cRes) {
    // Nothing is redrawn here: an accepted answer goes straight to ProcessBase.
    if (Accept(__func__, cRes.data)) cRes.data.ProcessBase();
}

void SceneLobby::OnRecvFriendCancel(const CResFriendCancel& cRes) {
    if (Accept(__func__, cRes.data)) cRes.data.ProcessBase();
}

void SceneLobby::OnRecvFriendRemove(const CResFriendRemove& cRes) {
    if (Accept(__func__, cRes.data)) cRes.data.ProcessBase();
}

void SceneLobby::OnRecvFriendInfo(const CResFriendInfo& cRes) {
    const ResFriendInfo& info = cRes.data;
    if (!Accept(__func__, info)) return;
    if (const auto card = m_UIMgr->GetPopup<PopupMatchDeck>(EUIDialog::PopupMatchDeck)) {
        // The card is filled before it opens, so it does not appear with the previous player's
        // details.
        card->Init(info.ready_decks, info.country, info.master_level, info.nickname, info.league_point,
                   info.league_key);
        card->Open();
    }
    info.ProcessBase();
}

void SceneLobby::OnRecvFriendCheck(const CResCheckMatchFriend& cRes) {
    const ResCheckMatchFriend& check = cRes.data;
    // Accept is not used, as a refusal here is explained to the player instead of logged.
    m_NetMgr->HideConnectServer();
    if (check.result == eResult::Success) {
        // Replaces the 0 that the lobby set on entry with the friend's account.
        m_ClientMgr->ResetFriendlyBattleID(check.friend_account_sid);
        return check.ProcessBase();
    }
    // An empty reason means that there is nothing to tell, and the refusal passes silently.
    if (const std::string strWhy = PopupFriend::WhyNotInvited(check.result, check.friend_nickname);
        !strWhy.empty())
        ShowMessage(strWhy);
}

void SceneLobby::OnEventFriendBattleConfirm(const CEventConfirmFrieldlyBattle& cEvent) {
    if (const auto message = m_UIMgr->GetPopup<PopupMessage>(EUIDialog::PopupMessage)) {
        // The room name goes in with the callback, which takes one as its argument; the match is
        // not entered until that callback runs.
        message->SetConfirmFriendlyMatch(cEvent.strNickname, cEvent.strRoomName,
                                         {this, &SceneLobby::OnCallbackFriendRoom});
    }
}

void SceneLobby::OnCallbackFriendRoom(const std::string& strRoomName) {
    m_ClientMgr->GoFriendlyBattle(strRoomName);
}

}  // namespace wl
