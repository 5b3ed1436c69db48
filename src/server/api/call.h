#pragma once

#include <random>
#include <string>
#include <vector>

#include "server/api/rules.h"
#include "server/rooms/relay.h"
#include "server/store/rows.h"

namespace wl::server {

struct OutgoingPush {
    std::string tokenHash;
    std::string data;
};

/// What an endpoint works with during one request, which is one transaction.
struct Call {
    Database& db;
    const Rules& rules;
    const Relay& relay;
    std::mt19937& random;
    UnixTime now = 0;
    /// Below the API's base, percent-decoded.
    std::string_view path;
    Season season;
    /// The caller. Change it freely: it is stored when the endpoint returns.
    Account me;
    /// Sent once the transaction is safe on disk.
    std::vector<OutgoingPush> pushes;

    bool IsOnline(const Account& account) const {
        return !account.push_hash.empty() && relay.IsPushConnected(account.push_hash);
    }
    /// In any room of the relay, a mission's or the tutorial's room for one among them. The game greets the
    /// relay with the same token as the push service.
    bool IsInRoom(const Account& account) const {
        return !account.push_hash.empty() && relay.IsInRoom(account.push_hash);
    }
    int32_t LeagueKey(int32_t points) const { return rules.League(points)._key; }
};

/// Serial numbers are 64 bits wide in some records and 32 in others.
inline int32_t ShortSid(int64_t sid) { return static_cast<int32_t>(sid); }

}  // namespace wl::server
