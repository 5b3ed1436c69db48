/*
 * Tests how matches come about and end: which waiting room is named to whom, who may report a
 * result and what it pays, and when a friend counts as free to play. A match has two sides that
 * the tests set up separately, a room on the relay through `RoomPeer` and an entry made by the
 * API. Leaving one of them out stands for a host who has vanished or a game that the API never
 * heard of. Time passes only through `AdvanceDate`, apart from the one wait for the relay.
 */
#include <chrono>
#include <list>
#include <thread>

#include "net/records/post.h"
#include "net/records/push.h"
#include "net/records/rank.h"
#include "net/records/shop.h"
#include "server/api/api_test.h"
#include "server/rooms/relay.h"
#include "support/room_peer.h"

namespace wl::server {
namespace {

class MatchApi : public ApiTest {
protected:
    // Makes the room on the relay only, and the API is not told of it. `Wait` adds the second
    // half.
    RoomPeer& OpenRoom(const std::string& room) {
        RoomPeer& host = m_peers.emplace_back(m_server.Port());
        EXPECT_TRUE(host.CreateRoom(room));
        return host;
    }

    RoomPeer& Wait(const TestPlayer& player, const std::string& room) {
        RoomPeer& host = OpenRoom(room);
        EXPECT_EQ(player.Send(api::InGameCreate{room}).result, eResult::Success);
        return host;
    }

    /// The room that is named to the player; empty for `NoRoom`.
    static std::string Find(const TestPlayer& player, const api::InGameFind& request = {}) {
        const ResInGameFind answer = player.Send(request);
        // Ties the two fields together, so an empty name can stand for `NoRoom` in all the tests.
        EXPECT_EQ(answer.result, answer.room_name.empty() ? eResult::NoRoom : eResult::Success);
        return answer.room_name;
    }

    wire::Link& GoOnline(const TestPlayer& player, const std::string& token) {
        wire::Link& link = m_pushLinks.emplace_back("127.0.0.1", m_server.Port());
        link.Send(wire::Subscribe{.token = token});
        // Waits for the subscription to be dealt with before the token is tied to the account.
        link.CatchUp();
        player.Send(api::SetPush{token});
        return link;
    }

    // Takes what has arrived since the last call, so each call sees new pushes only. Messages of
    // other kinds are dropped.
    static std::vector<std::string> TakePushes(wire::Link& link) {
        link.CatchUp();
        std::vector<std::string> texts;
        for (const wire::Message& message : link.TakeReceived()) {
            if (const auto* push = std::get_if<wire::Push>(&message))
                texts.push_back(push->data.at(0).second);
        }
        return texts;
    }

    TestPlayer m_cat{m_server.Port(), "Cat"};
    // Lists, because the helpers hand out references to the elements, and a vector would move
    // these as it grows.
    std::list<RoomPeer> m_peers;
    std::list<wire::Link> m_pushLinks;
};

TEST_F(MatchApi, TheOldestWaitingRoomIsNamedOnceAndNeverToItsOwner) {
    Wait(m_ann, "long dead").Leave();
    // Neither dead room has a host on the relay. The one from before this jump is no longer named,
    // while the one made after it still is.
    m_server.AdvanceDate(61);
    m_ann.Send(api::InGameCreate{"just died"});
    Wait(m_ann, "cancelled");
    Wait(m_ann, "with a bot");
    Wait(m_ann, "older");
    Wait(m_ann, "newer");
    m_ann.Send(api::InGameCancel{"cancelled"});
    m_ann.Send(api::CreateBot{"with a bot"});
    // Only the owner can cancel a room, and a name in use cannot be taken by somebody else.
    EXPECT_EQ(m_bob.Send(api::InGameCancel{"older"}).result, eResult::NoRoom);
    EXPECT_EQ(m_bob.Send(api::InGameCreate{"older"}).result, eResult::Fail);

    EXPECT_EQ(Find(m_ann), "");
    EXPECT_EQ(Find(m_bob), "just died");
    // With `cleanRoom` the player gives back the room he was named and gets the next. The returned
    // room is out of the search for others too: Cat is named "newer".
    EXPECT_EQ(Find(m_bob, {.cleanRoom = true}), "older");
    EXPECT_EQ(Find(m_bob), "older") << "a retry must not use up a second room";
    EXPECT_EQ(Find(m_cat), "newer");
    EXPECT_EQ(Find(TestPlayer(m_server.Port(), "Dan")), "");
    // Bob holds the place in "older", so no bot may take it.
    EXPECT_EQ(m_ann.Send(api::CreateBot{"older"}).result, eResult::Fail);
}

TEST_F(MatchApi, AGuestWhoNeverComesDoesNotStrandTheHost) {
    Wait(m_ann, "room");
    EXPECT_EQ(Find(m_bob), "room");
    // Bob withdraws without naming a room, and his place is open at once for Cat.
    m_bob.Send(api::InGameCancel{""});
    EXPECT_EQ(Find(m_cat), "room");
    // Cat neither joins nor withdraws. After 11 her place has lapsed, so Bob gets the room and her
    // report no longer counts.
    m_server.AdvanceDate(11);
    EXPECT_EQ(Find(m_bob), "room");
    EXPECT_EQ(m_cat.Send(Report("room", ETeam::Red)).result, eResult::NoRoom);

    // Once returned, the room is not named to Cat either, but its host can still turn it into a
    // match with a bot.
    EXPECT_EQ(Find(m_bob, {.cleanRoom = true}), "");
    EXPECT_EQ(Find(m_cat), "");
    EXPECT_EQ(m_ann.Send(api::CreateBot{"room"}).result, eResult::Success);
}

TEST_F(MatchApi, TheFirstReportIsTheResultAndEachPlayerIsPaidOnce) {
    // The expected pay is read from the tables and not written out, so a change of balance does
    // not break the test.
    const auto& level = m_rules.Level(1);
    const auto& league = m_rules.League(0);
    // One point is less than a defeat costs, so the loss must stop at 0: 1 - 1, reported as -1.
    m_server.EditAccount(m_ann.Sid(), [](Account& account) { account.points = 1; });
    Wait(m_ann, "room");
    EXPECT_EQ(m_ann.Send(Report("room", ETeam::Blue)).result, eResult::Fail) << "there is no opponent yet";
    // Being named the room is what makes Bob the opponent.
    Find(m_bob);
    const ResInGameOtherAccount other = m_ann.Send(api::InGameOtherAccount{"room"});
    EXPECT_EQ(other.nickname, "Bob");
    EXPECT_EQ(other.decks, KeysOf(m_bob.Account().ready_decks));
    m_ann.Send(api::InGameBegin{"room"});
    // An outsider learns only that there is no such room, while a player who names no possible
    // winner is refused.
    EXPECT_EQ(m_cat.Send(Report("room", ETeam::Blue)).result, eResult::NoRoom);
    EXPECT_EQ(m_ann.Send(Report("room", ETeam::End)).result, eResult::Fail);

    const ResInGameFinish bob = m_bob.Send(Report("room", ETeam::Red));
    EXPECT_EQ(std::pair(bob.blue_id, bob.red_id),
              std::pair(m_ann.Account().nickname, m_bob.Account().nickname));
    EXPECT_EQ(bob.total_gold, m_bob.Account().gold + level._win_GP);
    EXPECT_EQ(bob.total_league_point, league._win_point);
    EXPECT_EQ(bob.blue_league_point, -1) << "points stop at 0";
    // Read before Ann has reported anything, so the defeat was booked by Bob's report.
    EXPECT_EQ(Stored(m_ann).losses, 1) << "staying away does not save the loser's record";
    // The same report again gets the same answer, totals included, so a retry is not paid twice.
    EXPECT_EQ(ToJson(m_bob.Send(Report("room", ETeam::Red))), ToJson(bob));

    // Ann claims the victory, but the result stands as Bob reported it, and she is paid for a
    // defeat.
    const ResInGameFinish ann = m_ann.Send(Report("room", ETeam::Blue));
    EXPECT_EQ(ann.win_team, ETeam::Red);
    EXPECT_EQ(ann.total_gold, m_ann.Account().gold + level._lose_GP);
    EXPECT_EQ(ann.total_exp, level._lose_exp);
    EXPECT_EQ(Stored(m_ann).gold, ann.total_gold);

    const std::vector<MatchLogVo> log = m_ann.Send(api::MatchLog{10}).logs;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].nickname, "Bob");
    EXPECT_EQ(log[0].win, 0);
    // The bonus belongs to the player of that match and repeats what the match paid. Anyone else
    // gets 0.
    EXPECT_EQ(m_cat.Send(api::AdsMatchReceive{ann.finish_sid}).gold, 0);
    EXPECT_EQ(m_ann.Send(api::AdsMatchReceive{ann.finish_sid}).gold, level._lose_GP);
}

TEST_F(MatchApi, TheTotalsLeaveOutTheLevelUpRewardAndTheLastLevelStays) {
    const int top = m_rules.levels._list.back()->_key;
    for (const int level : {1, top}) {
        const std::string room = std::to_string(level);
        m_server.EditAccount(m_ann.Sid(), [&](Account& account) {
            account.level = level;
            // One short of the next level, so any victory reaches it.
            account.exp = m_rules.Level(level)._levelup_exp - 1;
        });
        const Account before = Stored(m_ann);
        StartBotMatch(m_ann, room);
        const ResInGameFinish answer = m_ann.Send(Report(room, ETeam::Blue));
        EXPECT_EQ(answer.master_level_up, level != top);
        EXPECT_EQ(answer.master_level, std::min(level + 1, top));
        // If a level took 100 and a victory gave 30, level 1 would end with 99 + 30 - 100 = 29,
        // which is the 30 less 1. The last level has nothing to rise to and stops at 99 + 1 = 100.
        EXPECT_EQ(answer.total_exp, level == top ? before.exp + 1 : m_rules.Level(1)._win_exp - 1);
        EXPECT_EQ(answer.levelup_reward_gold, level == top ? 0 : m_rules.Level(2)._level_reward_value1);
        EXPECT_EQ(answer.total_gold, before.gold + answer.blue_gold);
        // The answer names total and reward apart, but the account already holds both.
        EXPECT_EQ(Stored(m_ann).gold, answer.total_gold + answer.levelup_reward_gold);
        EXPECT_EQ(Stored(m_ann).gem, answer.total_gem + answer.levelup_reward_gem);
    }
}

TEST_F(MatchApi, TheFriendlyCheckTellsTheTruth) {
    // Asks the server anew at each call, so the same check can follow every change of Bob's state.
    const auto check = [&] { return m_ann.Send(api::CheckMatchFriend{m_bob.Sid()}).result; };
    const auto online = [&] { return m_ann.Send(api::GetFriendList{}).friends.at(0).online; };
    EXPECT_EQ(check(), eResult::NoFindAccount);
    Befriend(m_ann, m_bob);
    EXPECT_EQ(check(), eResult::NotOnline);
    EXPECT_FALSE(online());

    wire::Link& link = GoOnline(m_bob, "device");
    EXPECT_EQ(check(), eResult::Success);
    EXPECT_TRUE(online());

    RoomPeer& inRoom = Wait(m_bob, "room");
    EXPECT_EQ(check(), eResult::GamePlaying);
    inRoom.Leave();
    m_bob.Send(api::PushAgree{false});
    EXPECT_EQ(check(), eResult::NoPush);

    // A token belongs to one account at a time, so Cat's claim takes Bob offline although his link
    // is still open.
    m_cat.Send(api::SetPush{"device"});
    EXPECT_FALSE(online()) << "the device now belongs to another account";
    // Bob takes the token back first, so that the closed link alone can explain why he is offline
    // at the end.
    m_bob.Send(api::SetPush{"device"});
    link.Close();
    link.CatchUp();
    EXPECT_FALSE(online());
}

// A mission or the tutorial is played alone, in a room that the server hears of only from the relay.
TEST_F(MatchApi, AFriendAloneInARoomIsPlayingUntilHeLeavesIt) {
    Befriend(m_ann, m_bob);
    wire::Link& bobLink = GoOnline(m_bob, "bob");
    Wait(m_ann, "league");
    const auto check = [&] { return m_ann.Send(api::CheckMatchFriend{m_bob.Sid()}).result; };
    // The three ways to reach a friend must agree, or an invitation could go to somebody whom the
    // check calls busy.
    const auto asks = [&] {
        return std::vector{check(), m_ann.Send(api::PushRoom{"league", m_bob.Sid(), ""}).result,
                           m_ann.Send(api::InGameCreateWithFriend{"friendly", {}, m_bob.Sid()}).result};
    };
    const std::vector<eResult> kPlaying(3, eResult::GamePlaying);
    // The relay hears of a leaver on its own thread, a moment after the connection has closed.
    const auto leave = [&](RoomPeer& peer, std::string_view room) {
        peer.Leave();
        // Gives up after five seconds without failing here. The check that follows then reports
        // the friend as still playing.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (m_server.Rooms().RoomExists(room) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };

    // This is the token under which Bob went online, and it is what makes the room count as his.
    // The stranger brings another, so her room does not.
    RoomPeer mission(m_server.Port(), "", "bob");
    RoomPeer stranger(m_server.Port(), "", "cat");
    ASSERT_TRUE(stranger.CreateRoom("cat alone", 1));
    EXPECT_EQ(check(), eResult::Success) << "on his way to a room, or in somebody else's";
    ASSERT_TRUE(mission.CreateRoom("mission", 1));
    EXPECT_EQ(asks(), kPlaying);
    // The refused requests must not have pushed anything. This also empties the list for the count
    // at the end.
    EXPECT_THAT(TakePushes(bobLink), testing::IsEmpty());

    leave(mission, "mission");
    EXPECT_EQ(check(), eResult::Success);
    RoomPeer tutorial(m_server.Port(), "", "bob");
    ASSERT_TRUE(tutorial.CreateRoom("tutorial", 1));
    EXPECT_EQ(check(), eResult::GamePlaying);
    leave(tutorial, "tutorial");
    EXPECT_EQ(m_ann.Send(api::PushRoom{"league", m_bob.Sid(), ""}).result, eResult::Success);
    EXPECT_EQ(TakePushes(bobLink).size(), 1u);
}

TEST_F(MatchApi, AFriendWhoCannotJoinIsNotSentToAStranger) {
    Befriend(m_ann, m_bob);
    GoOnline(m_bob, "bob");
    Wait(m_cat, "league");
    // No room was opened on the relay, so the host is gone before Bob arrives.
    m_ann.Send(api::InGameCreateWithFriend{"gone", {}, m_bob.Sid()});
    EXPECT_EQ(Find(m_bob, {.room_name = "gone"}), "gone");
    // Returning a friendly room yields nothing, although Cat's room is waiting. Bob gets a
    // stranger's room only when he asks for one himself.
    EXPECT_EQ(Find(m_bob, {.cleanRoom = true}), "");
    EXPECT_EQ(Find(m_bob), "league");
}

TEST_F(MatchApi, AFriendlyBattleIsForTheInvitedFriendAloneAndLeavesTheLeagueAlone) {
    Befriend(m_ann, m_bob);
    wire::Link& bobLink = GoOnline(m_bob, "bob");
    wire::Link& catLink = GoOnline(m_cat, "cat");
    OpenRoom("room");
    EXPECT_EQ(m_ann.Send(api::InGameCreateWithFriend{"room", {}, m_cat.Sid()}).result,
              eResult::NoFindAccount);
    // The second attempt stands for a retry: it succeeds too, but Bob must be invited only once,
    // as the pushes below show.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(m_ann.Send(api::InGameCreateWithFriend{"room", {}, m_bob.Sid()}).result, eResult::Success);
    }
    m_ann.Send(api::PushMessage{"hello", m_bob.Sid()});
    // Cat is no friend of Ann's, so the message must not reach her.
    m_ann.Send(api::PushMessage{"spam", m_cat.Sid()});
    EXPECT_THAT(TakePushes(bobLink), testing::ElementsAre(R"({"key":1,"room_name":"room","nickname":"Ann"})",
                                                          R"({"key":2,"message":"hello"})"));
    EXPECT_THAT(TakePushes(catLink), testing::IsEmpty());

    EXPECT_EQ(Find(m_cat), "");
    EXPECT_EQ(Find(m_cat, {.room_name = "room"}), "");
    // Even the invited friend has to name the room. A plain search is for the league and passes it
    // by.
    EXPECT_EQ(Find(m_bob), "");
    EXPECT_EQ(Find(m_bob, {.room_name = "room"}), "room");
    const ResInGameFinish answer = m_ann.Send(Report("room", ETeam::Blue));
    // A friendly battle still pays gold, but adds neither league points nor a victory to the
    // record.
    EXPECT_GT(answer.blue_gold, 0);
    EXPECT_EQ(answer.total_league_point, 0);
    EXPECT_EQ(Stored(m_ann).wins, 0);
}

}  // namespace
}  // namespace wl::server
