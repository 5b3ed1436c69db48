#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "net/records/friends.h"

namespace wl {

class Grid;
class KtButton;
class ScrollBar;
class ScrollView;
class TextInput;
class Tween;
class UIFriendBar;

enum class UiFriendType { Friend = 1, FriendRequest, FriendSearch, END };

/// Friends, requests received and the search by nickname. It only asks; the lobby scene hears the answers
/// and hands back the lists. A row that was acted on goes at once, ahead of the answer.
class PopupFriend : public UIBase {
public:
    /// The numbers of the tabs and of their lists.
    enum Tab { kFriends, kRequests, kSearch };
    /// The numbers of the buttons in a friend's menu.
    enum MenuButton { kDismiss, kBattle, kCard, kRemove };
    static constexpr int kStringFriendOffline = 209;
    static constexpr int kStringFriendInBattle = 410;
    static constexpr int kStringFriendRefusesPush = 524;

    /// What the player is told when the server will not have that friend invited now; empty only for
    /// `Success`. A friend the server cannot find, or an invitation it could not make, reads as the nearest
    /// of the three refusals that the lobby names.
    static std::string WhyNotInvited(eResult eAnswer, const std::string& strNickname);

    void Initialize() override;
    void Open() override;
    void Close() override;
    void SetList(int nType, std::vector<FriendVo> list);

    void OnClickTabs(int nIndex);
    void OnClickSearch();
    void OnClickButtonGroup(int nIndex);
    void OnCallbackFriendList(std::int64_t nSID, Vec3 vPosition);
    void OnCallbackFriendRequest(std::int64_t nSID, int nConfirm);
    void OnCallbackFriendInvite(std::int64_t nSID);

    Ref<Tween> m_TwScale;
    std::vector<Ref<KtButton>> m_BtnTabs;
    // The friends and the requests share one list.
    Ref<Object> m_goList;
    Ref<ScrollView> m_ScrollView;
    Ref<ScrollBar> m_Scrollbar;
    Ref<Grid> m_Grid;
    Ref<Object> m_goSearchList;
    Ref<ScrollView> m_SearchView;
    Ref<ScrollBar> m_ScrSearch;
    Ref<Grid> m_GridSearch;
    Ref<TextInput> m_Input;
    Ref<Object> m_goNoData;
    /// A friend's menu, and the part of it that moves to his row.
    Ref<Object> m_goButtonGroup;
    Ref<Object> m_tfPopGroup;

private:
    void InitFriendSearch();
    void DisplayFriendList();
    void DisplayFriendRequest();
    void DisplayFriendSearch();
    template <class InitRow>
    void DisplayRows(Grid& grid, const std::vector<FriendVo>& list, InitRow initRow);
    static void RemoveSlot(std::int64_t nSID, std::vector<FriendVo>& list);
    Routine ResetScrollbar();
    void ChallengeFriend();

    std::vector<FriendVo> m_listFriend;
    std::vector<FriendVo> m_listRequest;
    std::vector<FriendVo> m_listSearch;
    std::int64_t m_nFriendSID = 0;
};

}  // namespace wl
