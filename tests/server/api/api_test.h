/*
 * Gives the API tests a running server with a fixed date, two signed-in players and the rule
 * tables. Requests go through `TestPlayer` as a client would send them, while `Stored` and the
 * edits reach past the API into the server's own account.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/tables/catalogue.h"
#include "net/records/friends.h"
#include "net/records/match.h"
#include "server/api/rules.h"
#include "support/test_player.h"
#include "support/test_server.h"

namespace wl::server {

/// A server whose date stands still, two players on it, and the tables to hold its answers against.
class ApiTest : public testing::Test {
protected:
    // The date is set in the constructor, so it already stands when the first player signs in.
    struct FrozenServer : TestServer {
        FrozenServer() { SetDate(ParseLocalTime("2030-06-10 12:00:00").value()); }
    };

    Account Stored(const TestPlayer& player) { return m_server.StoredAccount(player.Sid()); }

    void SetBalances(const TestPlayer& player, int gold, int gem) {
        m_server.EditAccount(player.Sid(), [&](Account& account) {
            account.gold = gold;
            account.gem = gem;
        });
    }

    // The asserts end only this helper when they fail, and the test that called it goes on.
    static void Befriend(const TestPlayer& asker, const TestPlayer& asked) {
        ASSERT_EQ(asker.Send(api::FriendRequest{asked.Sid()}).result, eResult::Success);
        ASSERT_EQ(asked.Send(api::FriendAgree{asker.Sid()}).result, eResult::Success);
    }

    static void StartBotMatch(const TestPlayer& player, const std::string& room) {
        ASSERT_EQ(player.Send(api::InGameCreate{room}).result, eResult::Success);
        ASSERT_EQ(player.Send(api::CreateBot{room}).result, eResult::Success);
        ASSERT_EQ(player.Send(api::InGameBegin{room}).result, eResult::Success);
    }

    // The winner is sent as a plain int, so a test can also report a team that cannot win, such as
    // `ETeam::End`.
    static api::InGameFinish Report(const std::string& room, ETeam winner) {
        return {.room_name = room, .win_team = static_cast<int>(winner)};
    }

    static Keys KeysOf(const std::vector<AccountDeckVo>& cards) {
        Keys keys;
        for (const AccountDeckVo& card : cards) keys.push_back(card.deck_key);
        return keys;
    }

    const Rules m_rules{TORVA::TBL::BuiltTablesFolder()};
    // Must be declared before the players, who need its port to sign in. They are also destroyed
    // before it.
    FrozenServer m_server;
    TestPlayer m_ann{m_server.Port(), "Ann"};
    TestPlayer m_bob{m_server.Port(), "Bob"};
};

}  // namespace wl::server
