// An input is a row of lines "CHOICE PATH BODY", run against a fresh store with three accounts. The choice
// says who asks and how much time passes first.

#include "core/tables/catalogue.h"
#include "fuzzer.h"
#include "net/records/account.h"
#include "net/records/friends.h"
#include "net/records/json.h"
#include "net/records/match.h"
#include "net/records/mission.h"
#include "net/records/post.h"
#include "net/records/rank.h"
#include "net/records/request.h"
#include "net/records/shop.h"
#include "server/api/web_api.h"
#include "server/rooms/relay.h"
#include "server/store/rows.h"

// A relay without a socket: everyone is online, and a room has as many players as its name has letters.
namespace wl::server {

class Relay::Service {};
Relay::Relay(RelayDef) {}
Relay::~Relay() = default;
// The length is taken modulo 3, so a room has 0, 1 or 2 players: a name of four letters gives 1,
// one of three gives 0.
int Relay::PlayerCount(std::string_view roomName) const { return roomName.size() % 3; }
bool Relay::IsPushConnected(std::string_view) const { return true; }
bool Relay::SendPush(std::string_view, std::string_view) { return true; }

}  // namespace wl::server

namespace wl::fuzz {
namespace {

using namespace server;

constexpr std::size_t kPlayers = 3;
// In seconds: nothing, 200 seconds, a day and 40 days. A choice is player + kPlayers * pause, so
// 11 means player 2 after 40 days.
constexpr UnixTime kPauses[] = {0, 200, 24 * 3600, 40 * 24 * 3600};

/// Values that get a request past its first checks.
struct Filler {
    // VisitFields calls the overload that fits a field's type, and the field's name then selects
    // among the values.
    void operator()(std::string_view name, std::string& text) const {
        text = name == "nickname" ? "Bob" : "a";
    }
    void operator()(std::string_view, bool& flag) const { flag = true; }
    void operator()(std::string_view, std::vector<int32_t>& keys) const { keys = {1001, 1002, 1003, 1, 2}; }
    void operator()(std::string_view name, std::integral auto& number) const {
        // Fields that name a card get the key 1001, and those that end in "account_sid" get the
        // other account. The remaining numbers become 1.
        const bool isCard = name.ends_with("deck") || name == "shop_key" || name == "unit_key";
        number = isCard ? 1001 : name.ends_with("account_sid") ? otherSid : 1;
    }

    int otherSid;
};

template <class Request>
std::string Line(std::size_t player) {
    Request request;
    // Player 0 names account 2 and the others name account 1, so that requests between accounts
    // have a counterpart.
    Request::VisitFields(request, Filler{.otherSid = player == 0 ? 2 : 1});
    // The player serves directly as the choice. Values below kPlayers carry no pause.
    return WithChoice(player, api::PathOf(request) + " " + ToJson(request) + "\n");
}

// Adds one seed per request type: the lines in before, then the request from player 0 and the same
// from player 1.
template <class... Requests>
void AddSeeds(std::vector<std::string>& seeds, const std::string& before) {
    (seeds.push_back(before + Line<Requests>(0) + Line<Requests>(1)), ...);
}

void CheckAccounts(Database& db) {
    // The 1 fills the placeholder, so an account with a level below 1 is unsound as well.
    const int unsound = db.Count<Account>("gold < 0 OR gem < 0 OR points < 0 OR exp < 0 OR level < ?", 1);
    Require(unsound == 0, "no balance goes below zero");
}

}  // namespace

std::vector<std::string> Seeds() {
    using namespace api;
    // These prefixes build on each other to bring the store into the state that later requests
    // need: player 1 sets a nickname, asks for friendship, and player 0 agrees. Without them those
    // requests would mostly exercise their refusals.
    const std::string named = Line<CheckNickname>(1) + Line<SetPush>(1);
    const std::string asked = named + Line<FriendRequest>(1);
    const std::string friends = asked + Line<FriendAgree>(0);
    const std::string hosting = Line<InGameCreate>(0);
    // Sent with its default fields in place of the filler's values.
    const std::string found =
        WithChoice(1, std::string(InGameFind::kPath) + " " + ToJson(InGameFind{}) + "\n");
    // The order is that of a match: player 0 creates it, player 1 finds it and looks up the other
    // account, then player 0 begins.
    const std::string playing = hosting + found + Line<InGameOtherAccount>(1) + Line<InGameBegin>(0);
    // As a choice, kPlayers is player 0 with the second pause, so 200 seconds go by before the
    // match is finished.
    const std::string played = playing + Line<InGameFinish>(kPlayers) + Line<InGameFinish>(1);

    std::vector<std::string> seeds;
    AddSeeds<AccountLogin, UpdateAccount, SetNickname, SetMasterCharacter, Tutorial, PushAgree, ShopBuy,
             RefreshAll, RefreshDeck, RefreshEmoticon, AdsShow, ChangeReadyDeck, ChangeReadyEmoticon,
             GetEmoticon, GetEmoticonList, JoinSlotUnit, RemoveSlotUnit, JoinSlotSkill, RemoveSlotSkill,
             RandomUpdateOrb>(seeds, "");
    AddSeeds<MissionCompleteList, MissionComplete>(seeds, Line<SetMissionComplete>(0));
    AddSeeds<GetSearchFriend, GetFriendRequestList, FriendCancel>(seeds, asked);
    AddSeeds<GetFriendList, FriendRemove, FriendInfo, Connect, CheckMatchFriend, InGameCreateWithFriend,
             PushRoom, api::PushMessage>(seeds, friends);
    AddSeeds<InGameFind, InGameCancel, InGameFinish>(seeds,
                                                     hosting + Line<CreateBot>(0) + Line<InGameBegin>(0));
    AddSeeds<AdsMatchReceive, PostGetList, PostReceive, PostReceiveAll, SeasonTop, PreSeason, MatchLog,
             RankTop, RankMine>(seeds, played);
    return seeds;
}

// The store throws at a broken constraint, which ends the run as it should.
void Run(std::string_view input) {
    // The API's clock reads this variable by reference, so adding to it below moves time for the
    // server. The start is fixed to make runs repeatable.
    UnixTime now = 1'800'000'000;
    Database db(":memory:", false);
    Relay relay({});
    WebApi webApi({TORVA::TBL::BuiltTablesFolder(), [&] { return now; }, [] { return 1; }}, db, relay);

    std::vector<std::string> sessions;
    // Every player signs in before the input is read, and the index in sessions is the player's
    // number in a choice.
    for (std::size_t player = 0; player < kPlayers; ++player) {
        const api::AccountLogin login{std::to_string(player)};
        ResData<ResAccountLogin> answer;
        DecodeJson(webApi.Answer(login.Path(), "", ToJson(login)), answer);
        Require(!answer.data.session.empty(), "signing in works");
        sessions.push_back(answer.data.session);
    }

    for (std::string_view line : Split(input, '\n')) {
        const std::size_t choice = TakeChoice(line, kPlayers * std::size(kPauses));
        // Pauses add up over the lines and are never negative, so time does not run backwards
        // within a run.
        now += kPauses[choice / kPlayers];
        // Without a blank, find gives npos: the path is then the whole line and the body is empty.
        // Otherwise the body keeps its leading blank, which JSON permits.
        const std::string_view path = line.substr(0, line.find(' '));
        const std::string text = webApi.Answer(path, sessions[choice % kPlayers], line.substr(path.size()));
        ResData<ResBase> answer;
        // This holds for refused and malformed requests too, since the input may contain any path
        // and body.
        Require(DecodeJson(text, answer) == Decoded::Complete, "every request gets a whole envelope");
    }
    // Checked once, after the last line, so the balances are judged on the combined effect of the
    // requests.
    webApi.Transact(CheckAccounts);
}

}  // namespace wl::fuzz
