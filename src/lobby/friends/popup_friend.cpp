/*
 * Turns taps in the friends popup into server requests, and the lists that come back into rows. A
 * tab click empties both grids and asks for its list, except that the search waits for a nickname;
 * SetList then sorts the answer, keeps it and draws it. Answering, inviting or removing sends the
 * request, erases the entry from the kept list and redraws from what is left. The friend menu acts
 * on m_nFriendSID, so OnCallbackFriendList has to run before OnClickButtonGroup.
 */
#include "lobby/friends/popup_friend.h"

#include <algorithm>

#include "core/common/com_util.h"
#include "core/ui/kt_button.h"
#include "core/ui/ui_manager.h"
#include "engine/services/collation.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/tween.h"
#include "lobby/friends/ui_friend_bar.h"
#include "net/client/net_manager.h"

namespace wl {

std::string PopupFriend::WhyNotInvited(eResult eAnswer, const std::string& strNickname) {
    switch (eAnswer) {
        case eResult::NotOnline:
            return ComUtil::GetString(kStringFriendOffline);
        case eResult::GamePlaying:
            return ComUtil::FormatString(kStringFriendInBattle, strNickname);
        case eResult::NoPush:
            return ComUtil::FormatString(kStringFriendRefusesPush, strNickname);
        case eResult::Success:
            return {};
        default:
            // A friend whom the server does not find cannot be reached and has no name to show; any other
            // refusal, such as an invitation that could not be made, is one he cannot receive now.
            if (strNickname.empty() || eAnswer == eResult::NoFindAccount) {
                return ComUtil::GetString(kStringFriendOffline);
            }
            return ComUtil::FormatString(kStringFriendRefusesPush, strNickname);
    }
}

void PopupFriend::Initialize() {
    UIBase::Initialize();
    for (const auto& tab : m_BtnTabs) tab->InitDisable("Tab_Selected", kWhite);
}

void PopupFriend::Open() {
    UIBase::Open();
    m_TwScale->Restart();
    m_goButtonGroup->SetActive(false);
    OnClickTabs(kFriends);
}

void PopupFriend::Close() {
    UIBase::Close();
    m_goButtonGroup->SetActive(false);
}

void PopupFriend::OnClickTabs(int nIndex) {
    // A tab is matched by its own nIndex, not by its position in the vector.
    for (const auto& tab : m_BtnTabs) tab->SetSelect(tab->nIndex == nIndex);
    m_Grid->Obj().DestroyChildren();
    m_GridSearch->Obj().DestroyChildren();
    m_goSearchList->SetActive(false);
    // Both lists stay hidden until there is something to draw: the display methods of friends and
    // requests show m_goList again, and InitFriendSearch shows the search list.
    m_goList->SetActive(false);

    if (nIndex == kFriends) m_NetMgr->RequestFriendList();
    if (nIndex == kRequests) m_NetMgr->RequestFriendRequestList();
    if (nIndex == kSearch) InitFriendSearch();
}

void PopupFriend::InitFriendSearch() {
    m_goSearchList->SetActive(true);
    m_goNoData->SetActive(false);
    m_Input->SetValue("");
}

void PopupFriend::OnClickSearch() {
    if (!m_Input->Value().empty()) m_NetMgr->RequestFriendSearch(m_Input->Value());
}

// Lists

void PopupFriend::SetList(int nType, std::vector<FriendVo> list) {
    // Sorting once is enough, as RemoveSlot keeps the order and later redraws use the same vector.
    // A type other than the three tabs drops the list.
    std::ranges::sort(list, DictionaryOrder{ComUtil::GetLanguage()}, &FriendVo::nickname);
    if (nType == kFriends) {
        m_listFriend = std::move(list);
        DisplayFriendList();
    } else if (nType == kRequests) {
        m_listRequest = std::move(list);
        DisplayFriendRequest();
    } else if (nType == kSearch) {
        m_listSearch = std::move(list);
        DisplayFriendSearch();
    }
}

// Rebuilds the grid from nothing, so the vector must be up to date before the call. The caller's
// initRow decides which kind of row is made.
template <class InitRow>
void PopupFriend::DisplayRows(Grid& grid, const std::vector<FriendVo>& list, InitRow initRow) {
    grid.Obj().DestroyChildren();
    for (const FriendVo& vo : list) {
        if (const auto row = m_UIMgr->AddComponentTo<UIFriendBar>(grid.Obj(), EUIComponent::UIFriendBar)) {
            initRow(*row, vo);
        }
    }
    grid.Reposition();
    // Goes by the data, not by the rows made: a row that could not be created is skipped without
    // bringing up the empty notice.
    m_goNoData->SetActive(list.empty());
    // Runs on each redraw, so removing an entry also takes the player back to the top.
    StartRoutine(ResetScrollbar());
}

void PopupFriend::DisplayFriendList() {
    m_goList->SetActive(true);
    DisplayRows(*m_Grid, m_listFriend, [this](UIFriendBar& row, const FriendVo& vo) {
        row.InitFriend(vo, {this, &PopupFriend::OnCallbackFriendList});
    });
}

void PopupFriend::DisplayFriendRequest() {
    m_goList->SetActive(true);
    DisplayRows(*m_Grid, m_listRequest, [this](UIFriendBar& row, const FriendVo& vo) {
        row.InitRequest(vo, {this, &PopupFriend::OnCallbackFriendRequest});
    });
}

void PopupFriend::DisplayFriendSearch() {
    DisplayRows(*m_GridSearch, m_listSearch, [this](UIFriendBar& row, const FriendVo& vo) {
        row.InitInvite(vo, {this, &PopupFriend::OnCallbackFriendInvite});
    });
}

void PopupFriend::RemoveSlot(std::int64_t nSID, std::vector<FriendVo>& list) {
    // A sid that is not in the list changes nothing.
    const auto found = std::ranges::find(list, nSID, &FriendVo::friend_account_sid);
    if (found != list.end()) list.erase(found);
}

Routine PopupFriend::ResetScrollbar() {
    co_await EndOfFrame();
    // Both views are reset whichever tab is open, so the routine need not know the tab. The bars
    // follow one frame later.
    m_ScrollView->ResetPosition();
    m_SearchView->ResetPosition();
    co_await EndOfFrame();
    m_Scrollbar->SetValue(0);
    m_ScrSearch->SetValue(0);
}

// What the rows ask for

void PopupFriend::OnCallbackFriendList(std::int64_t nSID, Vec3 vPosition) {
    // The menu buttons carry only their own number, so the friend they act on is remembered here.
    m_nFriendSID = nSID;
    m_goButtonGroup->SetActive(true);
    m_tfPopGroup->SetPosition(vPosition);
}

void PopupFriend::OnClickButtonGroup(int nIndex) {
    if (nIndex == kBattle) {
        ChallengeFriend();
    } else if (nIndex == kCard) {
        m_NetMgr->RequestFriendInfo(m_nFriendSID);
    } else if (nIndex == kRemove) {
        m_NetMgr->RequestFriendRemove(m_nFriendSID);
        RemoveSlot(m_nFriendSID, m_listFriend);
        DisplayFriendList();
    }
    // Closes the menu after whichever button was pressed; kDismiss has no branch above because
    // closing is all it does.
    m_goButtonGroup->SetActive(false);
}

void PopupFriend::ChallengeFriend() {
    const auto found = std::ranges::find(m_listFriend, m_nFriendSID, &FriendVo::friend_account_sid);
    // The menu holds just a sid, so the friend is looked up again. If he has left the list since,
    // the tap does nothing.
    if (found == m_listFriend.end()) return;
    // This flag is as old as the list, so for a friend shown online the server is asked once more.
    // One shown offline is refused here without a request.
    if (found->online) {
        m_NetMgr->RequestFriendCheck(m_nFriendSID);
    } else {
        m_UIMgr->SetErrorMessage(ComUtil::GetString(kStringFriendOffline));
    }
}

void PopupFriend::OnCallbackFriendRequest(std::int64_t nSID, int nConfirm) {
    if (nConfirm != 0) {
        m_NetMgr->RequestFriendAgree(nSID);
    } else {
        m_NetMgr->RequestFriendCancel(nSID);
    }
    // The entry goes whether the request was accepted or declined, since both count as answered.
    RemoveSlot(nSID, m_listRequest);
    DisplayFriendRequest();
}

void PopupFriend::OnCallbackFriendInvite(std::int64_t nSID) {
    m_NetMgr->RequestFriendRequest(nSID);
    RemoveSlot(nSID, m_listSearch);
    DisplayFriendSearch();
}

}  // namespace wl
