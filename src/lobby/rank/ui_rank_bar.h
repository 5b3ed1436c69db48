#pragma once

#include "lobby/rank/player_row.h"

namespace wl {

/// One row of a season's ranking.
class UIRankBar : public Component {
public:
    /// With `updown` the row shows how the rank has changed since `rank_before`.
    void Init(int rank, const std::string& country, int level, const std::string& nickname, int league_point,
              int grade_key, int rank_before, bool isMine, const std::string& wins, bool updown,
              RowCallback callback, int rowIndex);
    void OnClickSlot() { m_OnCallbackFriend(index, m_goRate->Position()); }

    Ref<Sprite> m_Bg;
    Ref<Sprite> m_RankNumBg;
    Ref<Label> m_RankNum;
    Ref<Sprite> m_Country;
    Ref<Label> m_Level;
    Ref<Label> m_Nickname;
    Ref<Sprite> m_LeagueIcon;
    Ref<Label> m_LeaguePoint;
    Ref<Sprite> m_UpDown;
    Ref<Label> m_UpDownText;
    Ref<Label> m_Wins;
    /// Where the row's menu opens.
    Ref<Object> m_goRate;

private:
    void DisplayChange(int placesGained);

    int index = 0;
    RowCallback m_OnCallbackFriend;
};

}  // namespace wl
