/*
 * Settles finished matches and pays for them. The first valid report fixes the result and scores
 * the seats, including the league points of both players. Experience, gold and gems follow when
 * each player sends his own report. The match's phase and the seat's `paid` and `bonus_paid` flags
 * keep repeated requests from counting twice.
 */
#include <algorithm>
#include <cstdlib>

#include "net/records/match.h"
#include "net/records/post.h"
#include "net/records/shop.h"
#include "server/api/mail.h"
#include "server/api/matches.h"
#include "server/api/routes.h"
#include "server/api/seasons.h"

namespace wl::server {
namespace {

// Returns a reference, so that `Score` can increment the counter it picks. The order is loss, win,
// draw; the compiler cannot notice a mix-up, as all three have the same type.
template <class T>
T& Pick(Outcome outcome, T& loss, T& win, T& draw) {
    if (outcome == Outcome::Draw) return draw;
    return outcome == Outcome::Win ? win : loss;
}

/// Works out what the result earns that player. A friendly battle leaves the league alone.
void Appraise(const Call& call, const Match& match, const Account& player, Seat& seat) {
    const Outcome outcome = OutcomeFor(match, seat.team);
    const auto& level = call.rules.Level(seat.level);
    const auto& league = call.rules.League(player.points);
    // The loss is capped at what the player has: a league that takes 20 points from a player with
    // 12 gives -12, which leaves him at zero. `abs` makes the sign used in the table irrelevant.
    const int lost = -std::min(std::abs(league._lose_point), player.points);
    seat.decided = true;
    seat.exp = Pick(outcome, level._lose_exp, level._win_exp, level._draw_exp);
    seat.gold = Pick(outcome, level._lose_GP, level._win_GP, level._draw_GP);
    seat.points = match.invited != 0 ? 0 : Pick(outcome, lost, league._win_point, league._draw_point);
}

void Score(Call& call, const Match& match, Account& player, Seat& seat) {
    // Must come before the points change, since both the league and the cap on the loss depend on
    // them.
    Appraise(call, match, player, seat);
    call.db.Update(seat);
    // A friendly battle still stores its experience and gold in the seat, but touches neither the
    // rank nor the counts of wins, losses and draws.
    if (match.invited != 0) return;
    // Rank and points are noted before the credit, or they would already show the result.
    player.rank_before = RankOf(call.db, player);
    player.points_before = player.points;
    Credit(player.points, seat.points);
    ++Pick(OutcomeFor(match, seat.team), player.losses, player.wins, player.draws);
}

// The league counts for both players at once, so that leaving a lost match saves no points.
void Decide(Call& call, const api::InGameFinish& report, MyMatch& mine, Opponent& opponent) {
    Match& match = mine.match;
    match.phase = Phase::Over;
    // These casts rely on `Finish` having checked the range of all four numbers.
    match.winner = static_cast<ETeam>(report.win_team);
    match.base = static_cast<ETeam>(report.occupation);
    match.top_tower = static_cast<ETeam>(report.top_tower);
    match.bottom_tower = static_cast<ETeam>(report.bottom_tower);
    call.db.Update(match);

    Score(call, match, call.me, mine.seat);
    // A bot's side is not scored here; `Finish` works out its figures for the answer.
    if (match.bot) return;
    Score(call, match, opponent.account, opponent.seat);
    // Only `call.me` is stored by itself, so the opponent's account needs its own update.
    call.db.Update(opponent.account);
}

/// The level table's reward types are those of the mail. A card comes by mail, since the lobby's popup
/// shows only money.
void AddLevelReward(Call& call, Seat& seat, int type, int value) {
    // Money adds up in the seat, so that several levels gained at once are paid as one sum by
    // `PayOut`. Cards are both listed for the answer and mailed, emoticons only mailed.
    if (type == kPostGold) seat.level_gold += value;
    if (type == kPostGem) seat.level_gem += value;
    if (type == kPostCard) seat.level_cards.push_back(value);
    if (type == kPostCard || type == kPostEmoticon) SendMail(call, call.me.sid, type, value);
}

// One result may bring several levels. With 250 experience, and thresholds of 100 and then 120,
// the player rises twice and keeps 30.
void GainLevels(Call& call, Seat& seat) {
    Account& me = call.me;
    while (me.exp >= call.rules.Level(me.level)._levelup_exp) {
        const int needed = call.rules.Level(me.level)._levelup_exp;
        const auto next = call.rules.levels.GetItem(me.level + 1);
        if (!next) {
            // At the last level experience stops at the threshold. The loop's condition then stays
            // true, so the return is what ends it.
            me.exp = needed;
            return;
        }
        me.exp -= needed;
        ++me.level;
        seat.level_up = true;
        // The rewards are those of the level reached, not of the one left behind.
        AddLevelReward(call, seat, next->_level_reward1, next->_level_reward_value1);
        AddLevelReward(call, seat, next->_level_reward2, next->_level_reward_value2);
        AddLevelReward(call, seat, next->_level_reward3, next->_level_reward_value3);
    }
}

// Each player is paid on his own report, so that no balance changes behind his client's back.
void PayOut(Call& call, Seat& seat) {
    // Experience goes first, because `GainLevels` spends it and fills in the level rewards that
    // the next two credits pay out.
    Credit(call.me.exp, seat.exp);
    GainLevels(call, seat);
    Credit(call.me.gold, seat.gold + seat.level_gold);
    Credit(call.me.gem, seat.level_gem);
    seat.paid = true;
    call.db.Update(seat);
}

// Fills the half of the answer that belongs to the seat's colour, so both sides need a call. The
// level is the seat's, since the account's may just have risen.
void ReportSide(const Account& player, const Seat& seat, ResInGameFinish& answer) {
    const bool blue = seat.team == ETeam::Blue;
    (blue ? answer.blue_exp : answer.red_exp) = seat.exp;
    (blue ? answer.blue_gold : answer.red_gold) = seat.gold;
    (blue ? answer.blue_id : answer.red_id) = player.nickname;
    (blue ? answer.blue_level : answer.red_level) = seat.level;
    (blue ? answer.blue_country : answer.red_country) = player.country;
    (blue ? answer.blue_league_point : answer.red_league_point) = seat.points;
}

// Reads what is kept in the match and the seat, so a repeated report gets the same level-up and
// result again.
void ReportResult(const MyMatch& mine, ResInGameFinish& answer) {
    answer.master_level_up = mine.seat.level_up;
    answer.levelup_reward_gold = mine.seat.level_gold;
    answer.levelup_reward_gem = mine.seat.level_gem;
    answer.levelup_reward_decks = mine.seat.level_cards;
    answer.win_team = mine.match.winner;
    answer.base_occu = mine.match.base;
    answer.top_tower = mine.match.top_tower;
    answer.bot_tower = mine.match.bottom_tower;
    answer.finish_sid = mine.match.sid;
}

bool NamesRealTeams(const api::InGameFinish& report) {
    // The teams arrive as plain numbers. Checking the smallest and the largest covers all four, as
    // `Neutral` is the highest one allowed.
    const auto teams = {report.win_team, report.occupation, report.top_tower, report.bottom_tower};
    return std::min(teams) >= 0 && std::max(teams) <= static_cast<int32_t>(ETeam::Neutral);
}

/// The first report is the match's result. Any later one is told that result, and pays nobody twice.
eResult Finish(Call& call, const api::InGameFinish& report, ResInGameFinish& answer) {
    auto mine = FindMyMatch(call, report.room_name);
    if (!mine) return eResult::NoRoom;
    auto opponent = OpponentOf(call, mine->match, mine->seat);
    if (!opponent || !NamesRealTeams(report)) return eResult::Fail;

    // If Blue reports first, both seats are scored and Blue is paid. Red's report then finds the
    // match over, skips this step whatever it claims, and is paid from the seat stored earlier.
    if (mine->match.phase != Phase::Over) Decide(call, report, *mine, *opponent);
    if (!mine->seat.paid) PayOut(call, mine->seat);
    // Nothing was stored for the bot, so this is repeated for each report.
    if (mine->match.bot) Appraise(call, mine->match, opponent->account, opponent->seat);

    ReportSide(call.me, mine->seat, answer);
    ReportSide(opponent->account, opponent->seat, answer);
    ReportResult(*mine, answer);
    return eResult::Success;
}

// The lobby's popup adds the level-up reward to what it is told here.
void ReportTotals(Call& call, ResInGameFinish& answer) {
    answer.total_league_point = call.me.points;
    answer.total_exp = call.me.exp;
    // After a level reward of 200 gold, a balance of 1500 is reported as 1300, and the popup
    // arrives at 1500 again.
    answer.total_gold = call.me.gold - answer.levelup_reward_gold;
    answer.total_gem = call.me.gem - answer.levelup_reward_gem;
    answer.master_level = call.me.level;
    answer.league_key = call.LeagueKey(call.me.points);
}

/// An advert after a match doubles its gold.
eResult PayAdvertBonus(Call& call, const api::AdsMatchReceive& request, ResAdsMatchReceive& answer) {
    // `finish_sid` is the match's `sid` from the answer to `Finish`. The seat has to be paid
    // before there is anything to double.
    auto seat = call.db.First<Seat>("battle = ? AND account = ? AND paid", request.finish_sid, call.me.sid);
    if (!seat) return eResult::Fail;
    if (seat->bonus_paid) return eResult::DuplicateRequest;
    seat->bonus_paid = true;
    call.db.Update(*seat);
    // Doubles the match's own gold; gold from a level-up is not included.
    Credit(call.me.gold, seat->gold);
    answer.gold = seat->gold;
    return eResult::Success;
}

}  // namespace

void AddMatchResultRoutes(Routes& routes) {
    // `ReportTotals` has to run after `Finish`, since it subtracts the rewards that `Finish` put
    // into the answer.
    routes.Add(Finish, ReportTotals);
    routes.Add(PayAdvertBonus);
}

}  // namespace wl::server
