#pragma once

#include "net/records/res_base.h"
#include "server/api/call.h"

namespace wl::server {

struct MyMatch {
    Match match;
    Seat seat;
};

/// The match of that room, if the caller has a seat in it.
std::optional<MyMatch> FindMyMatch(const Call& call, const std::string& roomName);

std::optional<Seat> SeatOf(const Call& call, const Match& match, ETeam team);

struct Opponent {
    Account account;
    Seat seat;
};

/// Nothing while the player is alone. The client makes its bots itself, so a bot has only a stand-in here:
/// no deck, the serial number -1, and the player's own level and league.
std::optional<Opponent> OpponentOf(const Call& call, const Match& match, const Seat& mine);

/// The numbers are those of `MatchLogVo::win`.
enum class Outcome { Loss, Win, Draw };

Outcome OutcomeFor(const Match& match, ETeam team);

/// `Success` when the friend can be invited now: `GamePlaying` while he plays, in a league or friendly match
/// or alone in a mission or the tutorial, else as `CanReach`.
eResult CanInvite(const Call& call, const std::optional<Account>& friendAccount);

/// The push message by which the caller invites a friend into the match.
std::string Invitation(const Call& call, const Match& match);

}  // namespace wl::server
