#pragma once

#include "net/records/res_base.h"
#include "server/api/call.h"

namespace wl::server {

/// The account, if it is that of one of the caller's friends.
std::optional<Account> FindFriend(const Call& call, int64_t sid);

/// `Success` when a push message would reach the player, else `NotOnline` or `NoPush`.
eResult CanReach(const Call& call, const Account& player);

}  // namespace wl::server
