/*
 * Moves the seasons on and defines the order of players within one. `AdvanceSeason` finds the
 * latest season and, once its time is up, has `Close` store the standings, mail rewards and reset
 * the accounts before the next season is inserted. `Ranking` and `RankOf` express the same order
 * in two queries and must be changed together.
 */
#include "server/api/seasons.h"

#include <limits>

#include "net/records/post.h"
#include "server/api/mail.h"

namespace wl::server {
namespace {

constexpr UnixTime kSeasonLength = 14 * kDay;

void MailRewards(Call& call, const Account& player) {
    // A player without a match this season gets no reward.
    if (player.wins + player.losses + player.draws == 0) return;
    const auto& league = call.rules.League(player.points);
    SendMail(call, player.sid, kPostGold, league._league_reward1);
    SendMail(call, player.sid, kPostGem, league._league_reward2);
}

void Close(Call& call, const Season& season) {
    int32_t rank = 0;
    // The whole ranking is in memory before the first update, so halving points cannot disturb the
    // order being walked. Accounts without a `name_key` are not in it and keep their points.
    for (Account& player : Ranking(call.db, 1, std::numeric_limits<int32_t>::max())) {
        // Taken before the reset below, which clears the results it records.
        Standing standing = StandingOf(player, ++rank);
        standing.season = season.sid;
        call.db.Insert(standing);
        MailRewards(call, player);

        player.points /= 2;
        player.points_before = player.points;
        player.rank_before = player.wins = player.losses = player.draws = 0;
        call.db.Update(player);
    }
}

}  // namespace

Season AdvanceSeason(Call& call) {
    const auto latest = call.db.First<Season>("true ORDER BY sid DESC LIMIT 1");
    if (!latest) return call.db.Insert(Season{.sid = 1, .ends_at = call.now + kSeasonLength});
    if (call.now < latest->ends_at) return *latest;

    Close(call, *latest);
    // Seasons that passed without a single request leave no trace but their numbers.
    const int64_t passed = 1 + (call.now - latest->ends_at) / kSeasonLength;
    // With 14-day seasons, a season 4 that ended 30 days ago gives `passed` 1 + 30 / 14 = 3: the
    // new one is season 7 and ends 12 days from now.
    return call.db.Insert(Season{latest->sid + passed, latest->ends_at + passed * kSeasonLength});
}

std::vector<Account> Ranking(Database& db, int32_t first, int32_t count) {
    return db.Where<Account>("name_key != '' ORDER BY points DESC, sid LIMIT ? OFFSET ?", count, first - 1);
}

int32_t RankOf(Database& db, const Account& account) {
    if (account.name_key.empty()) return 0;
    // One more than the number of players ahead: those with more points, and those with equal
    // points and a lower `sid`.
    return 1 + db.Count<Account>("name_key != '' AND points > ?", account.points) +
           db.Count<Account>("name_key != '' AND points = ? AND sid < ?", account.points, account.sid);
}

Standing StandingOf(const Account& account, int32_t rank) {
    return {.rank = rank,
            .account = account.sid,
            .level = account.level,
            .points = account.points,
            .wins = account.wins,
            .losses = account.losses,
            .draws = account.draws,
            .deck = account.ready_cards};
}

}  // namespace wl::server
