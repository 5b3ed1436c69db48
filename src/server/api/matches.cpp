/*
 * Answers who sits where in a match and who faces whom, reading the rows from the store on each
 * call. A room name leads to its match, the match with a team or an account leads to a seat, and
 * the seat's account leads to the opponent. The rows come back as copies and nothing is written
 * here, so a caller that changes one has to store it itself.
 */
#include "server/api/matches.h"

#include "net/records/json.h"
#include "net/records/push.h"
#include "server/api/friends.h"

namespace wl::server {

std::optional<MyMatch> FindMyMatch(const Call& call, const std::string& roomName) {
    const auto match = call.db.First<Match>("room_name = ?", roomName);
    if (!match) return std::nullopt;
    const auto seat = call.db.First<Seat>("battle = ? AND account = ?", match->sid, call.me.sid);
    if (!seat) return std::nullopt;
    return MyMatch{*match, *seat};
}

std::optional<Seat> SeatOf(const Call& call, const Match& match, ETeam team) {
    return call.db.First<Seat>("battle = ? AND team = ?", match.sid, team);
}

std::optional<Opponent> OpponentOf(const Call& call, const Match& match, const Seat& mine) {
    const ETeam team = mine.team == ETeam::Blue ? ETeam::Red : ETeam::Blue;
    if (match.bot) {
        return Opponent{{.sid = -1, .nickname = "Bot", .level = mine.level, .points = call.me.points},
                        {.team = team, .level = mine.level}};
    }
    const auto seat = SeatOf(call, match, team);
    if (!seat) return std::nullopt;
    // A seat has to point to a stored account: `value()` throws if it does not.
    return Opponent{call.db.Get<Account>(seat->account).value(), *seat};
}

Outcome OutcomeFor(const Match& match, ETeam team) {
    // Tested first, since a neutral winner equals neither side and both players would otherwise
    // read a draw as a loss.
    if (match.winner == ETeam::Neutral) return Outcome::Draw;
    return match.winner == team ? Outcome::Win : Outcome::Loss;
}

namespace {

bool IsSeatedInMatch(const Call& call, const Account& player) {
    // `current_match` may still name a match that is over or whose room is gone, so it counts only
    // together with the phase, the room and a seat.
    const auto match = call.db.Get<Match>(player.current_match);
    return match && match->phase != Phase::Over && call.relay.RoomExists(match->room_name) &&
           call.db.Count<Seat>("battle = ? AND account = ?", match->sid, player.sid) > 0;
}

}  // namespace

// A guest who has been named a room is seated before he is in it; a mission or the tutorial has no seat.
eResult CanInvite(const Call& call, const std::optional<Account>& friendAccount) {
    if (!friendAccount) return eResult::NoFindAccount;
    const bool playing = call.IsInRoom(*friendAccount) ||
                         (call.IsOnline(*friendAccount) && IsSeatedInMatch(call, *friendAccount));
    return playing ? eResult::GamePlaying : CanReach(call, *friendAccount);
}

std::string Invitation(const Call& call, const Match& match) {
    return ToJson(PushFriendlyBattle{{kPushFriendlyBattle}, match.room_name, call.me.nickname});
}

}  // namespace wl::server
