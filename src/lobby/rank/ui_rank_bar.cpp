/*
 * Fills one row of a ranking: badge, rank, player, wins and, where asked for, the change of rank.
 * The index and callback kept by Init are used when the row is tapped.
 */
#include "lobby/rank/ui_rank_bar.h"

#include <array>

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace wl {
namespace {

// Ranks 1 to 3 map to entries 0 to 2; rank 0 or rank 4 gets the plain badge. The range is tested
// before the array is read.
const char* BadgeOf(int rank) {
    constexpr std::array kMedals{"1st_Bg", "2nd_Bg", "3rd_Bg"};
    return rank >= 1 && rank <= std::ssize(kMedals) ? kMedals[rank - 1] : "Rank_Bg";
}

}  // namespace

void UIRankBar::Init(int rank, const std::string& country, int level, const std::string& nickname,
                     int league_point, int grade_key, int rank_before, bool isMine, const std::string& wins,
                     bool updown, RowCallback callback, int rowIndex) {
    index = rowIndex;
    m_OnCallbackFriend = std::move(callback);
    // The level label is hidden here, yet PlayerArt still needs a label to write to.
    m_Level->Obj().SetActive(false);
    m_RankNumBg->SetSprite(BadgeOf(rank));
    m_RankNum->SetText(std::to_string(rank));
    m_Bg->SetSprite(isMine ? "List_Bg_me" : "List_Bg");
    PlayerArt{*m_Country, *m_Level, *m_Nickname, *m_LeaguePoint, *m_LeagueIcon}.Draw(country, level, nickname,
                                                                                     league_point, grade_key);
    m_Wins->SetText(wins);
    m_UpDown->Obj().SetActive(updown);
    // A smaller rank is better, so the old rank comes first: from 5 to 3 is 2 places gained, from
    // 3 to 5 is -2.
    if (updown) DisplayChange(rank_before - rank);
}

void UIRankBar::DisplayChange(int placesGained) {
    if (placesGained == 0) {
        m_UpDown->SetSprite("Arrow_Mid");
        m_UpDownText->SetText("");
        return;
    }
    // The plus in the format keeps the sign on gains too: 2 shows as "+2" and -2 as "-2".
    m_UpDown->SetSprite(placesGained > 0 ? "Arrow_Up" : "Arrow_Down");
    m_UpDownText->SetText(fmt::format("{:+}", placesGained));
    m_UpDownText->SetColor(placesGained > 0 ? kGainColor : kLossColor);
}

}  // namespace wl
