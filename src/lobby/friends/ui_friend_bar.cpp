/*
 * Fills one row of the friends popup and passes its taps back with the account's sid.
 * DisplayDefault draws what the three kinds share, then the Init method adds its own right end and
 * callback.
 */
#include "lobby/friends/ui_friend_bar.h"

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "lobby/common/item_art.h"
#include "net/records/friends.h"

namespace wl {

void UIFriendBar::InitFriend(const FriendVo& vo, Callback<std::int64_t, Vec3> cb) {
    m_bFriend = true;
    DisplayDefault(vo);
    // Init turns one right end on but does not turn the others off, so a row should be set up
    // once; PopupFriend builds new rows for each redraw.
    m_goGrade->SetActive(true);
    m_OnCallbackFriend = std::move(cb);
}

void UIFriendBar::InitRequest(const FriendVo& vo, Callback<std::int64_t, int> cb) {
    DisplayDefault(vo);
    m_goRequest->SetActive(true);
    m_OnCallbackRequest = std::move(cb);
}

void UIFriendBar::InitInvite(const FriendVo& vo, Callback<std::int64_t> cb) {
    DisplayDefault(vo);
    m_goInvite->SetActive(true);
    m_OnCallbackInvite = std::move(cb);
}

void UIFriendBar::DisplayDefault(const FriendVo& vo) {
    m_nSID = vo.friend_account_sid;
    m_sprCountry->SetSprite(vo.country);
    m_goOfflineBg->SetActive(!vo.online);
    m_goOnlineMark->SetActive(vo.online);
    m_lbLevel->SetText(fmt::format("LV.{}", vo.master_level));
    m_lbNickname->SetText(vo.nickname);
    m_lbLeaguePoint->SetText(std::to_string(vo.league_point));
    DrawLeague(*m_sprGrade, vo.grade_key);
}

void UIFriendBar::OnClickSlot() {
    // Only a friend's row has this callback set.
    if (m_bFriend) m_OnCallbackFriend(m_nSID, m_goGrade->Position());
}

}  // namespace wl
