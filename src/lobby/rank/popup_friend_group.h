#pragma once

#include <utility>

#include "core/ui/ui_base.h"
#include "engine/world/callback.h"

namespace wl {

class Button;

/// The two-button menu of a tapped row. Each button calls back with the number that it was given.
class PopupFriendGroup : public UIBase {
public:
    void Init(int nDeckIndex, int nFriendIndex, Callback<int> callback) {
        m_DeckIndex = nDeckIndex;
        m_FriendIndex = nFriendIndex;
        m_OnCallbackFriend = std::move(callback);
    }
    void OnClickOpenDeck() { m_OnCallbackFriend(m_DeckIndex); }
    void OnClickFriend() { m_OnCallbackFriend(m_FriendIndex); }

    Ref<Button> m_BtnFriend;

private:
    Callback<int> m_OnCallbackFriend;
    int m_FriendIndex = 0;
    int m_DeckIndex = 0;
};

}  // namespace wl
