#include <algorithm>
#include <utility>

#include "net/records/match.h"
#include "server/api/collection.h"
#include "server/api/friends.h"
#include "server/api/matches.h"
#include "server/api/routes.h"

namespace wl::server {
namespace {

constexpr size_t kMaxRoomName = 64;
/// How long a room is held for a player to whom it was named and who does not come.
constexpr UnixTime kOfferSeconds = 10;
/// How long a registered room is taken on its creator's word. Whoever finds it gone says so, and goes on.
constexpr UnixTime kTrustSeconds = 60;

void Enter(Call& call, Match& match, Phase phase) {
    match.phase = phase;
    match.changed_at = call.now;
    call.db.Update(match);
}

/// The deck that the client says it brings, if the caller may use it; otherwise his ready deck.
Keys DeckToShow(Call& call, const Keys& claimed) {
    const Collection cards(call, ItemKind::Card);
    const bool usable =
        claimed.size() == cards.Ready().size() &&
        std::all_of(claimed.begin(), claimed.end(), [&](int32_t key) { return cards.CanUse(key); });
    return usable ? claimed : cards.Ready();
}

Seat TakeSeat(Call& call, const Match& match, ETeam team, const Keys& deck) {
    call.me.current_match = match.sid;
    return call.db.Insert(Seat{.battle = match.sid,
                               .account = call.me.sid,
                               .team = team,
                               .deck = DeckToShow(call, deck),
                               .level = call.me.level});
}

void FreeGuestSeat(Call& call, Match& match, Phase phase) {
    if (const auto guest = SeatOf(call, match, ETeam::Red)) call.db.Delete(*guest);
    Enter(call, match, phase);
}

bool HasSpace(const Call& call, const Match& match) { return call.relay.PlayerCount(match.room_name) < 2; }

bool HasOfferLapsed(const Call& call, const Match& match) {
    return match.phase == Phase::Offered && call.now - match.changed_at > kOfferSeconds &&
           HasSpace(call, match);
}

/// Gives up the place in a room that was named to the caller and that he has not entered.
void DeclineOffer(Call& call, Phase phase) {
    auto match = call.db.Get<Match>(std::exchange(call.me.current_match, 0));
    if (!match || match->phase != Phase::Offered) return;
    const auto guest = SeatOf(call, *match, ETeam::Red);
    if (guest && guest->account == call.me.sid) FreeGuestSeat(call, *match, phase);
}

/// Forgets the rooms that were left before they had a second player, and reopens those held in vain.
void SweepRooms(Call& call) {
    for (Match& match : call.db.Where<Match>("phase < ?", Phase::Paired)) {
        if (call.now - match.changed_at > kTrustSeconds && !call.relay.RoomExists(match.room_name)) {
            call.db.Delete(match);
        } else if (HasOfferLapsed(call, match)) {
            FreeGuestSeat(call, match, Phase::Waiting);
        }
    }
}

std::optional<Match> RoomFor(const Call& call, const std::string& invitation) {
    const int64_t invited = invitation.empty() ? 0 : call.me.sid;
    for (Match& match :
         call.db.Where<Match>("phase = ? AND invited = ? ORDER BY sid", Phase::Waiting, invited)) {
        const bool wanted = invitation.empty() || match.room_name == invitation;
        if (wanted && HasSpace(call, match) && !FindMyMatch(call, match.room_name)) return std::move(match);
    }
    return std::nullopt;
}

eResult Find(Call& call, const api::InGameFind& request, ResInGameFind& answer) {
    const auto namedLast = call.db.Get<Match>(call.me.current_match);
    DeclineOffer(call, request.cleanRoom ? Phase::Unlisted : Phase::Waiting);
    // He set out to meet a friend, and must not end up in a stranger's league match.
    if (request.cleanRoom && namedLast && namedLast->invited == call.me.sid) return eResult::NoRoom;
    SweepRooms(call);
    auto match = RoomFor(call, request.room_name);
    if (!match) return eResult::NoRoom;
    answer.deck_key = TakeSeat(call, *match, ETeam::Red, request.deck_key).deck;
    Enter(call, *match, Phase::Offered);
    answer.room_name = match->room_name;
    return eResult::Success;
}

/// The match of that room, if the caller is its host.
std::optional<MyMatch> HostedBy(const Call& call, const std::string& roomName) {
    auto mine = FindMyMatch(call, roomName);
    if (!mine || mine->seat.team != ETeam::Blue) return std::nullopt;
    return mine;
}

std::optional<MyMatch> Register(Call& call, const std::string& roomName, const Keys& deck, int64_t invited) {
    if (roomName.empty() || roomName.size() > kMaxRoomName) return std::nullopt;
    if (call.db.Count<Match>("room_name = ?", roomName) > 0) return std::nullopt;
    Match match = call.db.Insert(Match{.room_name = roomName, .invited = invited, .changed_at = call.now});
    Seat seat = TakeSeat(call, match, ETeam::Blue, deck);
    return MyMatch{std::move(match), std::move(seat)};
}

eResult Create(Call& call, const api::InGameCreate& request, ResInGameCreate& answer) {
    answer.room_name = request.room_name;
    auto mine = HostedBy(call, request.room_name);
    if (!mine) mine = Register(call, request.room_name, request.deck_key, 0);
    if (!mine) return eResult::Fail;
    answer.deck_key = mine->seat.deck;
    return eResult::Success;
}

eResult CheckFriend(Call& call, const api::CheckMatchFriend& request, ResCheckMatchFriend& answer) {
    const auto friendAccount = FindFriend(call, request.friend_account_sid);
    answer.friend_account_sid = request.friend_account_sid;
    if (friendAccount) answer.friend_nickname = friendAccount->nickname;
    return CanInvite(call, friendAccount);
}

eResult CreateWithFriend(Call& call, const api::InGameCreateWithFriend& request,
                         ResInGameCreateWithFriend& answer) {
    answer.room_name = request.room_name;
    if (const auto mine = HostedBy(call, request.room_name)) {
        answer.deck_key = mine->seat.deck;
        return eResult::Success;
    }
    const auto guest = FindFriend(call, request.friend_account_sid);
    if (guest) answer.friend_nickname = guest->nickname;
    if (const eResult invitable = CanInvite(call, guest); invitable != eResult::Success) return invitable;

    const auto mine = Register(call, request.room_name, request.deck_key, guest->sid);
    if (!mine) return eResult::Fail;
    answer.deck_key = mine->seat.deck;
    call.pushes.push_back({guest->push_hash, Invitation(call, mine->match)});
    return eResult::Success;
}

eResult GrantBot(Call& call, const api::CreateBot& request, ResCreateBot&) {
    auto mine = FindMyMatch(call, request.room_name);
    if (!mine || mine->seat.team != ETeam::Blue) return eResult::NoRoom;
    Match& match = mine->match;
    if (match.bot) return eResult::Success;
    // A room kept for a friend, or that has its second player, will take no bot however often it is asked.
    // Only a room held for a guest who was named it may still free up: that is the `Fail` that a host asks
    // again on.
    if (match.invited != 0 || match.phase >= Phase::Paired) return eResult::GamePlaying;
    const bool vacant =
        match.phase == Phase::Waiting || match.phase == Phase::Unlisted || HasOfferLapsed(call, match);
    if (!vacant) return eResult::Fail;
    match.bot = true;
    FreeGuestSeat(call, match, Phase::Paired);
    return eResult::Success;
}

// A client asks this once it sees the other player in the room, which settles the pairing.
eResult ShowOpponent(Call& call, const api::InGameOtherAccount& request, ResInGameOtherAccount& answer) {
    auto mine = FindMyMatch(call, request.room_name);
    if (!mine) return eResult::NoRoom;
    const auto opponent = OpponentOf(call, mine->match, mine->seat);
    if (!opponent) return eResult::NoFindAccount;
    if (mine->match.phase == Phase::Offered) Enter(call, mine->match, Phase::Paired);

    answer.account_sid = ShortSid(opponent->account.sid);
    answer.nickname = opponent->account.nickname;
    answer.master_level = opponent->seat.level;
    answer.decks = opponent->seat.deck;
    answer.league_point = opponent->account.points;
    answer.country = opponent->account.country;
    return eResult::Success;
}

eResult Begin(Call& call, const api::InGameBegin& request, ResInGameBegin&) {
    auto mine = FindMyMatch(call, request.room_name);
    if (!mine) return eResult::NoRoom;
    if (!OpponentOf(call, mine->match, mine->seat)) return eResult::Fail;
    if (mine->match.phase < Phase::Playing) Enter(call, mine->match, Phase::Playing);
    return eResult::Success;
}

eResult Cancel(Call& call, const api::InGameCancel& request, ResInGameCancel&) {
    const auto mine = FindMyMatch(call, request.room_name);
    // A guest who cancels before he is in the room does not know its name yet.
    DeclineOffer(call, Phase::Waiting);
    if (!mine) return eResult::NoRoom;
    const Match& match = mine->match;
    const bool withdrawable = match.phase < Phase::Paired || (match.phase == Phase::Paired && match.bot);
    if (!withdrawable) return eResult::Fail;
    if (mine->seat.team == ETeam::Blue) call.db.Delete(match);
    return eResult::Success;
}

}  // namespace

void AddMatchmakingRoutes(Routes& routes) {
    routes.Add(Find);
    routes.Add(Create);
    routes.Add(CheckFriend);
    routes.Add(CreateWithFriend);
    routes.Add(GrantBot);
    routes.Add(ShowOpponent);
    routes.Add(Begin);
    routes.Add(Cancel);
}

}  // namespace wl::server
