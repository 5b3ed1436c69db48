#pragma once

#include <string>
#include <vector>

#include "lobby/common/info_popup.h"
#include "lobby/rank/ui_log_deck_slot.h"

namespace wl {

/// A player's card: who he is, and his ready deck.
class PopupMatchDeck : public InfoPopup {
public:
    /// Keys beyond the slots are not shown, and slots beyond the keys are emptied.
    void Init(const std::vector<int>& keys, const std::string& country, int level,
              const std::string& nickname, int point, int grade_key);

    Ref<Sprite> m_country;
    Ref<Label> m_level;
    Ref<Label> m_nickname;
    Ref<Label> m_point;
    Ref<Sprite> m_leagueIcon;
    std::vector<Ref<UILogDeckSlot>> m_Deck;
};

}  // namespace wl
