#pragma once

#include "lobby/rank/player_row.h"

namespace wl {

/// One past match: the opponent, and how it went for the player.
class UIMatchLog : public Component {
public:
    /// `win` is 1 for a win, 0 for a loss and anything else for a draw.
    void Init(int rowIndex, const std::string& startDate, const std::string& strCountry, int nLevel,
              const std::string& strNickname, int nPoint, int nGradeKey, int win, std::vector<int> listDeck,
              RowCallback callback);
    void OnClickSlot() { m_OnCallbackFriend(index, m_goGrade->Position()); }

    Ref<Label> m_startDate;
    Ref<Label> m_level;
    Ref<Label> m_nickname;
    Ref<Label> m_leaguePoint;
    Ref<Label> m_result;
    Ref<Sprite> m_country;
    Ref<Sprite> m_leagueIcon;
    /// Where the row's menu opens.
    Ref<Object> m_goGrade;

    // The opponent.
    std::vector<int> decks;
    std::string country;
    int level = 0;
    std::string nickname;
    int league_point = 0;
    int grade_key = 0;

private:
    int index = 0;
    RowCallback m_OnCallbackFriend;
};

}  // namespace wl
