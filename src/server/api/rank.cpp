/*
 * Serves the rank lists and the match log, and changes no stored row. The running season is ranked
 * live from the accounts, whereas the previous one is read from the standings kept when it closed.
 * Both end in `PastRow`: `PresentRow` first casts an account into a standing, then puts in the
 * account's own earlier rank and points. `ShortRows` copies the same rows into the smaller record.
 */
#include "net/records/rank.h"

#include <algorithm>

#include "server/api/matches.h"
#include "server/api/routes.h"
#include "server/api/seasons.h"

namespace wl::server {
namespace {

constexpr int32_t kMaxRows = 100;
/// How many players above and below himself a player sees around his own rank.
constexpr int32_t kNeighbours = 5;

// The count comes from the client, so it is held within bounds before it reaches a query: -3
// becomes 0 and 500 becomes 100.
int32_t RowLimit(int32_t asked) { return std::clamp(asked, 0, kMaxRows); }

// Nickname and country are those the account has now; level, points, results and deck are those of
// the standing. The earlier rank and points repeat the current ones, so a past row shows no
// movement.
SeasonVo PastRow(const Call& call, const Account& player, const Standing& standing) {
    return {.account_sid = ShortSid(player.sid),
            .rank = standing.rank,
            .row_number = standing.rank,
            .country = player.country,
            .master_level = standing.level,
            .nickname = player.nickname,
            .grade_key = call.LeagueKey(standing.points),
            .league_point = standing.points,
            .rank_before = standing.rank,
            .league_point_before = standing.points,
            .mine = player.sid == call.me.sid,
            .win = standing.wins,
            .lose = standing.losses,
            .draw = standing.draws,
            .decks = standing.deck};
}

SeasonVo PresentRow(const Call& call, const Account& player, int32_t rank) {
    SeasonVo row = PastRow(call, player, StandingOf(player, rank));
    // Zero means that no earlier rank is recorded, and the row then keeps the current rank. Points
    // need no such test, since zero is a real score.
    if (player.rank_before > 0) row.rank_before = player.rank_before;
    row.league_point_before = player.points_before;
    return row;
}

// Ranks are counted up from `first` instead of being queried for each player, which holds because
// `Ranking` returns players in order and gives no two the same rank.
std::vector<SeasonVo> PresentRows(const Call& call, int32_t first, int32_t count) {
    std::vector<SeasonVo> rows;
    int32_t rank = first;
    for (const Account& player : Ranking(call.db, first, count))
        rows.push_back(PresentRow(call, player, rank++));
    return rows;
}

std::vector<RankVo> ShortRows(const Call& call, int32_t first, int32_t count) {
    std::vector<RankVo> rows;
    for (const SeasonVo& row : PresentRows(call, first, count)) {
        rows.push_back({row.account_sid, row.rank, row.row_number, row.country, row.master_level,
                        row.nickname, row.grade_key, row.league_point, row.rank_before,
                        row.league_point_before, row.mine});
    }
    return rows;
}

eResult SeasonTop(Call& call, const api::SeasonTop& request, ResSeasonTop& answer) {
    answer.seasons = PresentRows(call, 1, RowLimit(request.count));
    // A caller without a nickname gets a row with rank 0.
    answer.mySeasons = PresentRow(call, call.me, RankOf(call.db, call.me));
    answer.time = call.season.ends_at - call.now;
    return eResult::Success;
}

eResult PreviousSeason(Call& call, const api::PreSeason&, ResPreSeason& answer) {
    // Season numbers skip the seasons in which no request came. If season 6 followed season 3,
    // this looks for 5 and the list stays empty.
    const int64_t season = call.season.sid - 1;
    for (const Standing& standing :
         call.db.Where<Standing>("season = ? ORDER BY rank LIMIT ?", season, kMaxRows)) {
        answer.seasons.push_back(PastRow(call, call.db.Get<Account>(standing.account).value(), standing));
    }
    const auto mine = call.db.First<Standing>("season = ? AND account = ?", season, call.me.sid);
    // A caller with no standing in that season gets a blank one that carries only his present
    // level.
    answer.mySeason = PastRow(call, call.me, mine.value_or(Standing{.level = call.me.level}));
    answer.time = call.season.ends_at - call.now;
    return eResult::Success;
}

eResult Top(Call& call, const api::RankTop& request, ResRankTop& answer) {
    answer.ranks = ShortRows(call, 1, RowLimit(request.count));
    return eResult::Success;
}

eResult AroundMe(Call& call, const api::RankMine&, ResRankMine& answer) {
    const int32_t rank = RankOf(call.db, call.me);
    // The window is cut off at the top: rank 3 gives first 1 and 8 rows, while rank 20 gives first
    // 15 and 11 rows. Near the bottom the query simply finds fewer. Rank 0 leaves the list empty.
    const int32_t first = std::max(1, rank - kNeighbours);
    if (rank > 0) answer.ranks = ShortRows(call, first, rank + kNeighbours - first + 1);
    return eResult::Success;
}

/// A row of the log shows the opponent, and how the match went for the caller.
MatchLogVo LogRow(const Call& call, const Seat& mine) {
    // Both the match and the opponent must exist, or `value()` throws. The opponent's level and
    // deck are those of his seat, but his points and league are the account's present ones.
    const Match match = call.db.Get<Match>(mine.battle).value();
    const Opponent opponent = OpponentOf(call, match, mine).value();
    return {.finish_sid = ShortSid(match.sid),
            .account_sid = ShortSid(opponent.account.sid),
            .nickname = opponent.account.nickname,
            .country = opponent.account.country,
            .start_date = FormatLocalTime(match.changed_at),
            .win = static_cast<int32_t>(OutcomeFor(match, mine.team)),
            .master_level = opponent.seat.level,
            .league_point = opponent.account.points,
            .grade_key = call.LeagueKey(opponent.account.points),
            .decks = opponent.seat.deck};
}

eResult MatchLog(Call& call, const api::MatchLog& request, ResMatchLog& answer) {
    // Seats not yet decided are left out, and the highest match number comes first.
    const auto seats = call.db.Where<Seat>("account = ? AND decided ORDER BY battle DESC LIMIT ?",
                                           call.me.sid, RowLimit(request.limit));
    for (const Seat& seat : seats) answer.logs.push_back(LogRow(call, seat));
    return eResult::Success;
}

}  // namespace

void AddRankRoutes(Routes& routes) {
    routes.Add(SeasonTop);
    routes.Add(PreviousSeason);
    routes.Add(Top);
    routes.Add(AroundMe);
    routes.Add(MatchLog);
}

}  // namespace wl::server
