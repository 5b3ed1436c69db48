/*
 * Fills one row of the match history and keeps the opponent's details beside the widgets. The
 * stored index and callback are what a tap on the row later reports, so Init has to run before the
 * row can be tapped.
 */
#include "lobby/rank/ui_match_log.h"

#include "core/common/com_util.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace wl {
namespace {

struct Outcome {
    int stringKey;
    Color color;
};

// Picks text and colour together: 1 gives string 172 in the gain colour, 0 gives 173 in the loss
// colour, and 2 or -1 falls through to 174 in black.
Outcome OutcomeOf(int win) {
    if (win == 1) return {172, kGainColor};
    if (win == 0) return {173, kLossColor};
    return {174, kBlack};
}

}  // namespace

void UIMatchLog::Init(int rowIndex, const std::string& startDate, const std::string& strCountry, int nLevel,
                      const std::string& strNickname, int nPoint, int nGradeKey, int win,
                      std::vector<int> listDeck, RowCallback callback) {
    index = rowIndex;
    m_OnCallbackFriend = std::move(callback);
    decks = std::move(listDeck);
    country = strCountry;
    level = nLevel;
    nickname = strNickname;
    league_point = nPoint;
    grade_key = nGradeKey;

    m_startDate->SetText(startDate);
    // The widgets are matched by position, and three of them are labels, so a swapped pair would
    // still compile.
    PlayerArt{*m_country, *m_level, *m_nickname, *m_leaguePoint, *m_leagueIcon}.Draw(country, level, nickname,
                                                                                     league_point, grade_key);
    const Outcome outcome = OutcomeOf(win);
    m_result->SetText(ComUtil::GetString(outcome.stringKey));
    m_result->SetColor(outcome.color);
}

}  // namespace wl
