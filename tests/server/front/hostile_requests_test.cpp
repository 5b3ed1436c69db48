#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "base/files.h"
#include "server/front/body_codings.h"
#include "server/game_server.h"
#include "server/http_front.h"
#include "support/server_process.h"
#include "support/stalled_connections.h"

namespace wl::server {
namespace {

constexpr size_t kMegabyte = size_t{1} << 20;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Freed memory waits in quarantine, and the thread checker keeps shadow memory beside every byte.
constexpr bool kMemoryIsMeasurable = false;
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

bool PageAnswered(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(std::chrono::seconds(10));
    const httplib::Result page = client.Get("/chat.html");
    return page && page->status == 200;
}

// From this process's status, in bytes.
size_t StatusBytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name)) return std::stoul(line.substr(name.size() + 1)) * 1024;
    }
    return 0;
}

/// How far this process's memory rose above where it stood at the start, at its highest.
class PeakMemory {
public:
    PeakMemory() {
        // Sets the peak back to what is held now.
        std::ofstream("/proc/self/clear_refs") << "5";
        m_start = StatusBytes("VmRSS:");
    }
    size_t Rise() const {
        const size_t peak = StatusBytes("VmHWM:");
        return peak > m_start ? peak - m_start : 0;
    }

private:
    size_t m_start = 0;
};

std::string ChunkedHead() {
    return "GET /chat.html HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
}

// A chunked request with an empty body, whose trailer holds `count` fields of `size` bytes each.
std::string WithTrailer(size_t count, size_t size) {
    std::string request = ChunkedHead() + "0\r\n";
    request.reserve(request.size() + count * (size + 16));
    for (size_t i = 0; i < count; ++i) request += fmt::format("X{}: {}\r\n", i, std::string(size, 'v'));
    return request + "\r\n";
}

class HostileRequests : public testing::Test {
protected:
    const TempFolder m_data;
    const GameServer m_server{{.dataFolder = m_data.Path(), .durable = false}};
};

TEST_F(HostileRequests, ATrailerLargerThanARequestMayHoldIsRefusedAndNotKept) {
    struct Case {
        const char* what;
        size_t fields;
        size_t size;
        std::string_view status;
    };
    // The first is too long for the parser's own field, the second far beyond what a request may hold.
    const Case cases[] = {{"one field of 64 kB", 1, 65'534, "HTTP/1.1 400 Ba"},
                          {"40 MB of fields", 1'280, 32 * 1024, "HTTP/1.1 413 Pa"}};
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.what);
        std::string request = WithTrailer(sent.fields, sent.size);
        const PeakMemory memory;
        {
            const PushedRequest pushed(m_server.Port(), std::move(request));
            EXPECT_EQ(pushed.StatusLine(), sent.status);
        }
        EXPECT_TRUE(PageAnswered(m_server.Port()));
        // A request may make the server hold about three times the 96 kB that may be read for it.
        if (kMemoryIsMeasurable) {
            EXPECT_LT(memory.Rise(), 2 * kMegabyte);
        }
    }
}

TEST_F(HostileRequests, ManyTinyFieldsAreRefusedInTheHeadAndInTheTrailer) {
    // Each of four bytes, which the parser keeps at some 70 bytes: far more than what was read for it.
    const auto fields = [](size_t count) {
        std::string many;
        for (size_t i = 0; i < count; ++i) many += "a:\r\n";
        return many;
    };
    const std::string head = "GET /chat.html HTTP/1.1\r\nHost: x\r\n";
    const struct {
        const char* what;
        std::string request;
    } cases[] = {
        {"3,900 in the head", head + fields(3'900) + "\r\n"},
        {"3,000 in a trailer", ChunkedHead() + "0\r\n" + fields(3'000) + "\r\n"},
        {"60 in the head and 60 in the trailer",
         head + fields(60) + "Transfer-Encoding: chunked\r\n\r\n0\r\n" + fields(60) + "\r\n"},
    };
    for (const auto& sent : cases) {
        SCOPED_TRACE(sent.what);
        const PushedRequest pushed(m_server.Port(), sent.request);
        EXPECT_EQ(pushed.StatusLine(), "HTTP/1.1 431 Re");
        EXPECT_TRUE(PageAnswered(m_server.Port()));
    }
}

TEST_F(HostileRequests, ChunkFramingCountsTowardsWhatARequestMayHold) {
    std::string request = ChunkedHead();
    // A body of 50 kB, which alone would be taken, in 300 kB of framing.
    for (int i = 0; i < 50'000; ++i) request += "1\r\nx\r\n";
    const PushedRequest pushed(m_server.Port(), request + "0\r\n\r\n");
    EXPECT_EQ(pushed.StatusLine(), "HTTP/1.1 413 Pa");
    EXPECT_TRUE(PageAnswered(m_server.Port()));
}

TEST(HostileConnections, BodiesHeldAcrossTheBudgetCloseTheOldestAndHoldNoMore) {
    constexpr size_t kBudget = 8 * kMegabyte;
    const TempFolder data;
    const GameServer server({.dataFolder = data.Path(), .requestBytes = kBudget, .durable = false});
    const PeakMemory memory;
    // Each holds 60 kB of the 64 kB that it announced: 24 MB in all, three times the budget.
    std::vector<std::unique_ptr<StalledConnections>> holders;
    for (int i = 0; i < 40; ++i) {
        holders.push_back(std::make_unique<StalledConnections>(server.Port(), Stall::MostOfABody, 10));
    }
    // Well before their deadline.
    for (const auto& closed : holders.front()->WaitForCloses(std::chrono::milliseconds(kRequestTime) / 2))
        EXPECT_TRUE(closed) << "one of the oldest was kept";
    EXPECT_EQ(holders.back()->Closed(), 0) << "the youngest were closed";
    EXPECT_TRUE(PageAnswered(server.Port()));
    // Besides the budget, the connections themselves and what the allocator keeps of the freed requests
    // (9.5 to 15 MB in all, measured; 35 MB without a budget).
    if (kMemoryIsMeasurable) {
        EXPECT_LT(memory.Rise(), 2 * kBudget + 2 * kMegabyte);
    }
}

// What a process holds now, in bytes.
size_t ResidentBytes(int pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

// The cost of a connection that the budget does not count, as the server's notes state it.
constexpr size_t kConnectionCost = 4 * 1024;

TEST(HostileConnections, AConnectionCostsNoMoreOutsideTheBudgetWhileItLingers) {
    constexpr int kCount = 2'000;
    // Each in a fresh server, which has freed nothing yet that a crowd could reuse.
    // The last sends heads of thousands of tiny fields, each of which the parser would keep at far more than
    // its four bytes.
    for (const Stall stall : {Stall::Silent, Stall::Refused, Stall::TinyFields}) {
        SCOPED_TRACE(stall == Stall::Silent    ? "silent"
                     : stall == Stall::Refused ? "lingering after a refusal"
                                               : "lingering after a head of tiny fields");
        ServerProcess server;
        ASSERT_TRUE(PageAnswered(server.Port()));
        const size_t before = ResidentBytes(server.Process().Pid());
        const auto opened = std::chrono::steady_clock::now();
        const StalledConnections crowd(server.Port(), stall, kCount);
        ASSERT_TRUE(PageAnswered(server.Port()));
        const size_t each = (ResidentBytes(server.Process().Pid()) - before) / kCount;
        if (kMemoryIsMeasurable) {
            // A refused connection lingers for a second: the figure holds only for a crowd all there at once.
            ASSERT_LT(std::chrono::steady_clock::now() - opened, std::chrono::seconds(1))
                << "measured after the first had gone";
            EXPECT_LT(each, kConnectionCost);
        }
    }
}

// The connections that a process has open, besides its other descriptors.
size_t OpenSockets(int pid) {
    size_t sockets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", pid))) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error).string().starts_with("socket:")) ++sockets;
    }
    return sockets;
}

TEST(HostileConnections, WhatAFloodOfHeldBodiesTookIsGivenBackOnceItHasGone) {
    if (!kMemoryIsMeasurable) GTEST_SKIP() << "freed memory is not given back under the checkers";
    ServerProcess server;
    ASSERT_TRUE(PageAnswered(server.Port()));
    const int pid = server.Process().Pid();
    const size_t sockets = OpenSockets(pid);
    const size_t before = ResidentBytes(pid);
    size_t flooded = 0;
    {
        // Each holds 60 kB of the 64 kB that it announced: the whole budget, and some closed for it.
        std::vector<std::unique_ptr<StalledConnections>> holders;
        for (int i = 0; i < 12; ++i)
            holders.push_back(std::make_unique<StalledConnections>(server.Port(), Stall::MostOfABody, 100));
        ASSERT_TRUE(PageAnswered(server.Port()));
        flooded = ResidentBytes(pid);
    }
    ASSERT_GT(flooded, before + 32 * kMegabyte) << "the flood took too little to show anything";
    // Until the server has closed every connection of the flood, and then has given back what it may.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestTime);
    while (OpenSockets(pid) > sockets && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(PageAnswered(server.Port()));
    // Some of it stays, for the connections and requests to come (4 to 5.5 MB, measured).
    const size_t kept = before + (flooded - before) / 8;
    while (ResidentBytes(pid) > kept && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const size_t after = ResidentBytes(pid);
    EXPECT_LT(after, kept) << "before " << before / kMegabyte << " MB, in the flood " << flooded / kMegabyte
                           << " MB, after " << after / kMegabyte << " MB";
}

// Waits until every byte sent on the loopback connections to `port` has been read by the server: none is
// left in flight or in a receive queue. False when that did not come by `limit`.
bool AllReadBy(int port, std::chrono::steady_clock::duration limit) {
    const std::string local = fmt::format(":{:04X}", port);
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        bool waiting = false;
        std::ifstream table("/proc/net/tcp");
        std::string line;
        std::getline(table, line);
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string slot, address, remote, state, queues;
            fields >> slot >> address >> remote >> state >> queues;
            // 01: established. Either end, as sent and not yet taken, or taken and not yet read.
            if (state == "01" && (address.ends_with(local) || remote.ends_with(local)))
                waiting = waiting || queues != "00000000:00000000";
        }
        if (!waiting) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(HostileConnections, AnInflatedBodyClosesTheOldestHolderForItsRoom) {
    // Room for one body held to most of its 64 kB and a small request, but not for what that request
    // inflates to as well: the holder is closed for it, and its bytes count until it has gone.
    constexpr size_t kBudget = 130 * 1024;
    const TempFolder data;
    const GameServer server({.dataFolder = data.Path(), .requestBytes = kBudget, .durable = false});
    StalledConnections holder(server.Port(), Stall::MostOfABody, 1);
    // The holder moves to other threads once it has sent a little: that it was read, and counted, is seen
    // only in its queues.
    ASSERT_TRUE(AllReadBy(server.Port(), std::chrono::milliseconds(kRequestTime) / 2))
        << "the holder's bytes were not read";
    const std::string body = Gzip("{\"limit\":10}" + std::string(60 * 1024, ' '));
    const std::string request = fmt::format(
        "POST {}rank/matchLogList.do HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Content-Encoding: gzip\r\nContent-Length: {}\r\n\r\n{}",
        kApiBase, body.size(), body);
    EXPECT_EQ(SentRequest(server.Port(), request).StatusLine(), "HTTP/1.1 200 OK");
    const auto closed = holder.WaitForCloses(std::chrono::milliseconds(kRequestTime) / 2);
    EXPECT_TRUE(closed.front()) << "the holder was kept: the budget was never full";
}

}  // namespace
}  // namespace wl::server
