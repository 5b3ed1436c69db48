#include <future>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "base/files.h"
#include "net/records/rank.h"
#include "server/game_server.h"
#include "server/http_front.h"
#include "support/stalled_connections.h"
#include "support/test_player.h"
#include "support/test_server.h"

namespace wl::server {
namespace {

using namespace std::chrono_literals;

/// The time after which the game gives up on a request.
constexpr auto kGameGivesUp = 10s;
/// Far more than a request takes on a loaded machine, and far less than a front that lets stalled clients
/// hold its threads makes others wait.
constexpr auto kNotHeldUp = 500ms;
/// Closes come from the server's timers on a loaded machine.
constexpr auto kCloseLate = 2s;
constexpr auto kCloseEarly = 100ms;

// A read of the signed-in player's own matches, given as long as the game would give it.
testing::AssertionResult Answered(int port, const TestPlayer& player) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(kGameGivesUp);
    client.set_read_timeout(kGameGivesUp);
    const httplib::Result answer =
        client.Post(std::string(kApiBase) + api::MatchLog::kPath, {{"session", player.Account().session}},
                    ToJson(api::MatchLog{10}), "application/json");
    if (!answer) return testing::AssertionFailure() << "no answer in " << kGameGivesUp.count() << " s";
    ResData<ResMatchLog> envelope;
    if (answer->status != 200 || DecodeJson(answer->body, envelope) != Decoded::Complete ||
        envelope.error != 0) {
        return testing::AssertionFailure() << answer->status << ": " << answer->body;
    }
    return testing::AssertionSuccess();
}

struct StalledGroup {
    const char* name;
    Stall stall;
};

// Those that wait for an answer first, since on a front that stalls they would get none.
constexpr StalledGroup kGroups[] = {{"silent", Stall::Silent},
                                    {"half a head", Stall::HalfAHead},
                                    {"half a body", Stall::HalfABody},
                                    {"a byte at a time", Stall::Trickle}};
constexpr int kEachGroup = 100;

TEST(SlowClients, OthersAreAnsweredBesideHundredsOfStalledConnectionsAndThoseCloseAtTheirDeadline) {
    TestServer server;
    const TestPlayer ann(server.Port(), "Ann");
    std::vector<std::unique_ptr<StalledConnections>> groups;
    for (const StalledGroup& group : kGroups) {
        groups.push_back(std::make_unique<StalledConnections>(server.Port(), group.stall, kEachGroup));
    }

    for (int i = 0; i < 10; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(Answered(server.Port(), ann));
        EXPECT_LT(std::chrono::steady_clock::now() - start, kNotHeldUp) << "request " << i;
    }
    // None was cut short to make room for them.
    for (size_t i = 0; i < groups.size(); ++i) EXPECT_EQ(groups[i]->Closed(), 0) << kGroups[i].name;

    // Each was opened before this, so its deadline falls within the wait.
    for (size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE(kGroups[i].name);
        for (const auto& closed : groups[i]->WaitForCloses(kRequestTime + kCloseLate)) {
            ASSERT_TRUE(closed) << "still open " << (kRequestTime + kCloseLate).count() << " s after";
            EXPECT_GE(*closed, kRequestTime - kCloseEarly);
            EXPECT_LE(*closed, kRequestTime + kCloseLate);
        }
    }
}

TEST(SlowClients, AFloodClosesTheOldestIdleConnectionsFirst) {
    const TempFolder data;
    const GameServer server({.dataFolder = data.Path(), .maxConnections = 40, .durable = false});
    StalledConnections oldest(server.Port(), Stall::HalfAHead, 10);
    StalledConnections younger(server.Port(), Stall::HalfABody, 30);
    StalledConnections flood(server.Port(), Stall::HalfAHead, 10);

    // Well before their deadline.
    for (const auto& closed : oldest.WaitForCloses(std::chrono::milliseconds(kRequestTime) / 2))
        EXPECT_TRUE(closed);
    EXPECT_EQ(younger.Closed(), 0);
    EXPECT_EQ(flood.Closed(), 0);
    // Each of its requests takes the place of another of the idle ones.
    const TestPlayer ann(server.Port(), "Ann");
    EXPECT_TRUE(Answered(server.Port(), ann));
}

TEST(SlowClients, AWriteThatTakesLongHoldsUpOnlyTheRequestsThatWaitForIt) {
    const TempFolder data;
    GameServer server({.dataFolder = data.Path(), .durable = false});
    const TestPlayer ann(server.Port(), "Ann");
    const std::string body = ToJson(api::MatchLog{10});
    const std::string request = fmt::format(
        "POST {}{} HTTP/1.1\r\nHost: 127.0.0.1\r\nsession: {}\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        kApiBase, api::MatchLog::kPath, ann.Account().session, body.size(), body);

    std::latch holding(1);
    std::promise<void> done;
    std::jthread slowWrite([&] {
        server.Transact([&](Database&) {
            holding.count_down();
            done.get_future().wait();
        });
    });
    holding.wait();
    // More than there are threads for the store, all waiting at it.
    std::vector<std::unique_ptr<SentRequest>> waiting;
    for (int i = 0; i < 24; ++i) waiting.push_back(std::make_unique<SentRequest>(server.Port(), request));

    httplib::Client site("127.0.0.1", server.Port());
    site.set_read_timeout(kGameGivesUp);
    const httplib::Result page = site.Get("/chat.html");
    EXPECT_TRUE(page && page->status == 200) << "the site waited for the store";
    done.set_value();
    for (const auto& sent : waiting) EXPECT_EQ(sent->StatusLine(), "HTTP/1.1 200 OK");
}

}  // namespace
}  // namespace wl::server
