#include <future>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
constexpr StalledGroup kGroups[] = {{"idle after an answer", Stall::IdleAfterAnAnswer},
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

    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Answered(server.Port(), ann));
    // None was cut short to make room for them.
    for (size_t i = 0; i < groups.size(); ++i) EXPECT_EQ(groups[i]->Closed(), 0) << kGroups[i].name;

    for (size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE(kGroups[i].name);
        for (const auto& closed : groups[i]->WaitForCloses(kRequestTime + kCloseLate)) {
            ASSERT_TRUE(closed) << "still open " << (kRequestTime + kCloseLate).count() << " s after";
            EXPECT_GE(*closed, kRequestTime - kCloseEarly);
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
    for (const auto& closed : oldest.WaitForCloses(kRequestTime / 2)) ASSERT_TRUE(closed);
    EXPECT_EQ(younger.Closed(), 0);
    EXPECT_EQ(flood.Closed(), 0);
    // Each of its requests takes the place of another of the idle ones.
    const TestPlayer ann(server.Port(), "Ann");
    EXPECT_TRUE(Answered(server.Port(), ann));
}

// Sends a whole request on a connection of its own, and reads the start of its answer when asked.
class SentRequest {
public:
    SentRequest(int port, const std::string& bytes) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
            throw std::runtime_error("cannot send a request");
        }
    }
    ~SentRequest() { close(m_socket); }
    SentRequest(const SentRequest&) = delete;
    SentRequest& operator=(const SentRequest&) = delete;

    std::string StatusLine() const {
        std::string line(15, '\0');
        const ssize_t count = recv(m_socket, line.data(), line.size(), MSG_WAITALL);
        line.resize(static_cast<size_t>(std::max<ssize_t>(count, 0)));
        return line;
    }

private:
    int m_socket;
};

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
