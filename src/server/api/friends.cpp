/*
 * Keeps friendships and lets players push messages to friends. One `Friendship` row links two
 * accounts, whoever asked, and `accepted` tells a friendship from a pending request. Asking
 * inserts the row, accepting sets the flag, and cancelling or removing deletes it; `LinkWith`
 * finds it from either end. Pushes are only queued on the call, once the receiver proves to be the
 * caller or a friend who is online and agrees to them.
 */
#include "server/api/friends.h"

#include "net/records/friends.h"
#include "net/records/match.h"
#include "net/records/push.h"
#include "server/api/matches.h"
#include "server/api/nicknames.h"
#include "server/api/routes.h"

namespace wl::server {
namespace {

constexpr int kMaxSearchHits = 30;

/// The caller's friendship with that account, or the request of either to the other.
std::optional<Friendship> LinkWith(const Call& call, int64_t other) {
    // The numbered parameters let two values fill four places. One row is all there is to find,
    // because `Ask` refuses a second link in either direction.
    return call.db.First<Friendship>("(asker = ?1 AND asked = ?2) OR (asker = ?2 AND asked = ?1)",
                                     call.me.sid, other);
}

// `linkSid` is that of the `Friendship`, not of the player. `Search` passes zero, as it does not
// look for a link.
FriendVo Describe(const Call& call, const Account& player, int64_t linkSid) {
    return {.sid = linkSid,
            .friend_account_sid = player.sid,
            .country = player.country,
            .master_level = player.level,
            .nickname = player.nickname,
            .grade_key = call.LeagueKey(player.points),
            .league_point = player.points,
            .online = call.IsOnline(player),
            .push_agree = player.push_agree};
}

// `condition` becomes part of the query and gets the caller's `sid` as its one parameter, which it
// may use more than once as `?1`.
std::vector<FriendVo> OtherEnds(const Call& call, const char* condition) {
    std::vector<FriendVo> players;
    for (const Friendship& link : call.db.Where<Friendship>(condition, call.me.sid)) {
        const int64_t other = link.asker == call.me.sid ? link.asked : link.asker;
        // `value` throws if the other account has no row, so an account must not be deleted while
        // links still name it.
        players.push_back(Describe(call, call.db.Get<Account>(other).value(), link.sid));
    }
    return players;
}

eResult ListFriends(Call& call, const api::GetFriendList&, ResGetFriendList& answer) {
    answer.friends = OtherEnds(call, "(asker = ?1 OR asked = ?1) AND accepted = 1");
    return eResult::Success;
}

eResult ListRequests(Call& call, const api::GetFriendRequestList&, ResGetFriendRequestList& answer) {
    // Lists the requests made to the caller. Those he made himself are left out.
    answer.friends = OtherEnds(call, "asked = ? AND accepted = 0");
    return eResult::Success;
}

/// Finds the names that hold the text, the shortest first, so that an exact match is always among them.
eResult Search(Call& call, const api::GetSearchFriend& request, ResGetSearchFriend& answer) {
    const auto key = NameKey(request.nickname);
    // Text that yields no key finds nobody, which is not an error.
    if (!key) return eResult::Success;
    // `instr` gives the position of the text, counted from 1, or 0 if it is absent, and so serves
    // as a condition: "ann" in "joanna" gives 3. Unlike with `LIKE`, a percent sign or underscore
    // in the text is no wildcard. The `sid` settles the order among names of equal length.
    const auto hits = call.db.Where<Account>(
        "name_key != '' AND instr(name_key, ?) AND sid != ? ORDER BY length(name_key), sid LIMIT ?", *key,
        call.me.sid, kMaxSearchHits);
    for (const Account& hit : hits) answer.friends.push_back(Describe(call, hit, 0));
    return eResult::Success;
}

eResult Ask(Call& call, const api::FriendRequest& request, ResFriendRequest& answer) {
    const int64_t other = request.friend_account_sid;
    if (other == call.me.sid) return eResult::Fail;
    if (!call.db.Get<Account>(other)) return eResult::NoFindAccount;
    // A request in the other direction counts too: if the other player has asked already, the
    // caller has to accept that instead.
    if (LinkWith(call, other)) return eResult::DuplicateRequest;
    answer.sid = call.db.Insert(Friendship{.asker = call.me.sid, .asked = other}).sid;
    return eResult::Success;
}

eResult Accept(Call& call, const api::FriendAgree& request, ResFriendAgree& answer) {
    auto link = LinkWith(call, request.friend_account_sid);
    // Only the one who was asked may accept. Accepting again succeeds and changes nothing.
    if (!link || link->asked != call.me.sid) return eResult::Fail;
    link->accepted = true;
    call.db.Update(*link);
    answer.sid = link->sid;
    return eResult::Success;
}

/// Ends a friendship, or declines or withdraws a request.
template <class Request, bool Accepted>
eResult Unlink(Call& call, const Request& request, typename Request::Answer& answer) {
    const auto link = LinkWith(call, request.friend_account_sid);
    // Either end may do this, but the state has to match: `FriendCancel` cannot end a friendship,
    // and `FriendRemove` cannot drop a pending request.
    if (!link || link->accepted != Accepted) return eResult::Fail;
    call.db.Delete(*link);
    answer.sid = link->sid;
    return eResult::Success;
}

// Anyone's card may be seen: the ranking shows the same.
eResult ShowCard(Call& call, const api::FriendInfo& request, ResFriendInfo& answer) {
    const auto player = call.db.Get<Account>(request.friend_account_sid);
    if (!player) return eResult::NoFindAccount;
    answer.country = player->country;
    answer.master_level = player->level;
    answer.nickname = player->nickname;
    answer.league_point = player->points;
    answer.league_key = call.LeagueKey(player->points);
    answer.ready_decks = player->ready_cards;
    return eResult::Success;
}

// Presence comes from the push connection, so there is nothing to record.
eResult Connect(Call&, const api::Connect&, ResConnect&) { return eResult::Success; }

/// A player may push to himself and to his friends.
eResult Push(Call& call, int64_t sid, std::string data) {
    // A pending request is not enough to push to someone, since `FindFriend` wants an accepted
    // link.
    const auto receiver = sid == call.me.sid ? call.me : FindFriend(call, sid);
    if (!receiver) return eResult::NoFindAccount;
    const eResult reachable = CanReach(call, *receiver);
    // `Success` means that the message is queued, not that it has arrived. The caller himself must
    // be online and have agreed as well.
    if (reachable == eResult::Success) call.pushes.push_back({receiver->push_hash, std::move(data)});
    return reachable;
}

// The invitation bears the caller's own nickname, whatever the request says.
eResult PushRoom(Call& call, const api::PushRoom& request, ResPushRoom&) {
    // Only a player who has a seat in the named match may invite to it.
    const auto mine = FindMyMatch(call, request.room_name);
    if (!mine) return eResult::NoRoom;
    // A friend who is playing would drop it unseen.
    if (request.friend_account_sid != call.me.sid) {
        // Pushing to himself spares the caller this check, but not those in `Push`.
        const eResult invitable = CanInvite(call, FindFriend(call, request.friend_account_sid));
        if (invitable != eResult::Success) return invitable;
    }
    return Push(call, request.friend_account_sid, Invitation(call, mine->match));
}

eResult PushMessage(Call& call, const api::PushMessage& request, ResPushMessage&) {
    // Unlike an invitation, a plain message has no check of its own and depends on `Push` alone.
    return Push(call, request.account_sid, ToJson(PushNotification{{kPushNotification}, request.message}));
}

}  // namespace

// Returns a copy of the row, so a change to it is lost unless the caller updates it.
std::optional<Account> FindFriend(const Call& call, int64_t sid) {
    const auto link = LinkWith(call, sid);
    return link && link->accepted ? call.db.Get<Account>(sid) : std::nullopt;
}

// Being offline is reported first: a player who is offline and has not agreed to pushes gives
// `NotOnline`.
eResult CanReach(const Call& call, const Account& player) {
    if (!call.IsOnline(player)) return eResult::NotOnline;
    return player.push_agree ? eResult::Success : eResult::NoPush;
}

void AddFriendRoutes(Routes& routes) {
    routes.Add(ListFriends);
    routes.Add(ListRequests);
    routes.Add(Search);
    routes.Add(Ask);
    routes.Add(Accept);
    routes.Add(Unlink<api::FriendCancel, false>);
    routes.Add(Unlink<api::FriendRemove, true>);
    routes.Add(ShowCard);
    routes.Add(Connect);
    routes.Add(PushRoom);
    routes.Add(PushMessage);
}

}  // namespace wl::server
