#include <atomic>
#include <chrono>
#include <ctime>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "net/records/json.h"
#include "net/records/rank.h"
#include "server/game_server.h"
#include "server/http_front.h"
#include "support/stalled_connections.h"

namespace wl::server {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kAnswered = "HTTP/1.1 200 OK";

/// Every request reads the date inside its transaction: that is where this counts them, and where it can hold
/// one of them until told to let it go.
class StoreGate {
public:
    std::function<UnixTime()> Clock() {
        return [this] {
            ++m_entered;
            if (m_holding.exchange(false)) {
                m_arrived.set_value();
                m_released.get_future().wait();
            }
            return std::time(nullptr);
        };
    }

    /// The next request to arrive is held there; the future is ready once it has.
    std::future<void> HoldTheNext() {
        m_holding = true;
        return m_arrived.get_future();
    }
    void Release() { m_released.set_value(); }
    int Entered() const { return m_entered; }

private:
    std::atomic<int> m_entered = 0;
    std::atomic<bool> m_holding = false;
    std::promise<void> m_arrived;
    std::promise<void> m_released;
};

// Without a session: the store is still visited, and answers with an error in a whole envelope.
std::string MatchLogRequest() {
    const std::string body = ToJson(api::MatchLog{10});
    return fmt::format(
        "POST {}{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: "
        "{}\r\n\r\n{}",
        kApiBase, api::MatchLog::kPath, body.size(), body);
}

TEST(AnsweredRequests, ARequestAtTheStoreWhenTheServerStopsIsAnsweredBeforeItGoes) {
    const TempFolder data;
    StoreGate gate;
    std::optional<GameServer> server;
    server.emplace(GameServerDef{.dataFolder = data.Path(), .durable = false, .now = gate.Clock()});
    StalledConnections idle(server->Port(), Stall::Silent, 1);
    std::future<void> arrived = gate.HoldTheNext();
    const SentRequest held(server->Port(), MatchLogRequest());
    ASSERT_EQ(arrived.wait_for(10s), std::future_status::ready);

    std::jthread stopping([&] { server.reset(); });
    // An idle connection is closed at once: the stop has begun.
    const auto idleClosed = idle.WaitForCloses(kRequestTime);
    EXPECT_TRUE(idleClosed.front()) << "the idle connection was not closed at the stop";
    gate.Release();
    EXPECT_EQ(held.StatusLine(), kAnswered);
}

TEST(AnsweredRequests, AFloodThatClosesConnectionsAnswersEveryRequestThatReachedTheStore) {
    const TempFolder data;
    StoreGate gate;
    const GameServer server(
        {.dataFolder = data.Path(), .maxConnections = 4, .durable = false, .now = gate.Clock()});
    const std::string request = MatchLogRequest();
    // Sent faster than the server takes them in, so that it often closes one that has just read its request.
    // How often depends on the machine's load, so the rounds go on until some were closed.
    constexpr int kLeastRounds = 20;
    constexpr int kMostRounds = 400;
    constexpr int kEachRound = 40;
    int answered = 0;
    int sent = 0;
    for (int round = 0; round < kMostRounds && (round < kLeastRounds || answered == sent); ++round) {
        std::vector<std::unique_ptr<SentRequest>> flood;
        for (int i = 0; i < kEachRound; ++i)
            flood.push_back(std::make_unique<SentRequest>(server.Port(), request));
        for (const auto& each : flood) answered += each->StatusLine() == kAnswered;
        sent += kEachRound;
    }
    EXPECT_EQ(answered, gate.Entered()) << "requests carried out without an answer";
    // On a slow build, such as the thread checker's, the server may keep up with every round.
    if (answered == sent) GTEST_SKIP() << "the flood closed no connection, so it showed nothing";
}

// The store's clock throws whatever is set, once, inside the request's transaction.
class ThrowingClock {
public:
    std::function<UnixTime()> Clock() {
        return [this] {
            if (std::exception_ptr failure = Take()) std::rethrow_exception(failure);
            return std::time(nullptr);
        };
    }
    void ThrowNext(std::exception_ptr failure) {
        const std::lock_guard lock(m_mutex);
        m_failure = std::move(failure);
    }

private:
    std::exception_ptr Take() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_failure, nullptr);
    }

    std::mutex m_mutex;
    std::exception_ptr m_failure;
};

struct Lines {
    std::function<void(std::string_view)> Log() {
        return [this](std::string_view line) {
            const std::lock_guard lock(mutex);
            lines.emplace_back(line);
        };
    }
    std::vector<std::string> Taken() {
        const std::lock_guard lock(mutex);
        return std::exchange(lines, {});
    }

    std::mutex mutex;
    std::vector<std::string> lines;
};

TEST(AnsweredRequests, WhateverIsThrownAtTheStoreFailsThatRequestAloneAndIsLoggedOnce) {
    struct Case {
        const char* what;
        std::exception_ptr failure;
        std::string_view logged;
    };
    const Case cases[] = {
        {"a standard exception", std::make_exception_ptr(std::runtime_error("disk gone")), "disk gone"},
        {"anything else", std::make_exception_ptr(42), "an exception of an unknown type"},
    };
    const TempFolder data;
    ThrowingClock clock;
    Lines log;
    const GameServer server(
        {.dataFolder = data.Path(), .durable = false, .now = clock.Clock(), .log = log.Log()});
    for (const Case& thrown : cases) {
        SCOPED_TRACE(thrown.what);
        clock.ThrowNext(thrown.failure);
        EXPECT_EQ(SentRequest(server.Port(), MatchLogRequest()).StatusLine(), "HTTP/1.1 500 In");
        EXPECT_EQ(SentRequest(server.Port(), MatchLogRequest()).StatusLine(), kAnswered);
        const std::vector<std::string> lines = log.Taken();
        ASSERT_EQ(lines.size(), 1U) << fmt::format("{}", fmt::join(lines, " | "));
        EXPECT_NE(lines.front().find(thrown.logged), std::string::npos) << lines.front();
    }
}

}  // namespace
}  // namespace wl::server
