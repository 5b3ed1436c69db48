#pragma once

#include <cstdint>

#include "engine/world/callback.h"
#include "engine/world/object.h"

namespace wl {

class Label;
class Sprite;
struct FriendVo;

/// One row of the friends popup: a friend, a request to answer, or a player found by the search.
class UIFriendBar : public Component {
public:
    /// The callback also gets the place for the friend's menu.
    void InitFriend(const FriendVo& vo, Callback<std::int64_t, Vec3> cb);
    /// The callback also gets the choice: 0 declines.
    void InitRequest(const FriendVo& vo, Callback<std::int64_t, int> cb);
    void InitInvite(const FriendVo& vo, Callback<std::int64_t> cb);
    void DisplayDefault(const FriendVo& vo);

    void OnClickSlot();
    void OnClickInvite() { m_OnCallbackInvite(m_nSID); }
    void OnClickRequest(int nIndex) { m_OnCallbackRequest(m_nSID, nIndex); }

    Ref<Sprite> m_sprCountry;
    Ref<Object> m_goOfflineBg;
    Ref<Object> m_goOnlineMark;
    Ref<Label> m_lbLevel;
    Ref<Label> m_lbNickname;
    Ref<Label> m_lbLeaguePoint;
    Ref<Sprite> m_sprGrade;
    // The row's right end, of which each kind of row shows one.
    Ref<Object> m_goGrade;
    Ref<Object> m_goInvite;
    Ref<Object> m_goRequest;

private:
    Callback<std::int64_t, Vec3> m_OnCallbackFriend;
    Callback<std::int64_t> m_OnCallbackInvite;
    Callback<std::int64_t, int> m_OnCallbackRequest;
    std::int64_t m_nSID = 0;
    bool m_bFriend = false;
};

}  // namespace wl
