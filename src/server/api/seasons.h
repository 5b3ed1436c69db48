#pragma once

#include "server/api/call.h"

namespace wl::server {

/// The season of this moment. The first one begins with the first request; one whose time is up is closed
/// here: its standings are kept, its rewards mailed and everybody's points halved.
Season AdvanceSeason(Call& call);

/// The players from the `first` rank on. Every account with a nickname has a rank of its own: by points,
/// and the older account first.
std::vector<Account> Ranking(Database& db, int32_t first, int32_t count);

/// 0 for an account without a nickname.
int32_t RankOf(Database& db, const Account& account);

/// Where the player would stand if the season ended now.
Standing StandingOf(const Account& account, int32_t rank);

}  // namespace wl::server
