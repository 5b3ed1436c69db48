#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include "base/files.h"
#include "net/records/friends.h"
#include "net/records/mission.h"
#include "net/records/post.h"
#include "net/records/rank.h"
#include "net/records/shop.h"
#include "quick_run.h"
#include "server/game_server.h"
#include "server/store/rows.h"
#include "support/crowd.h"
#include "support/server_process.h"
#include "support/stalled_connections.h"
#include "support/test_player.h"

namespace wl {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAccounts = 10'000;
constexpr int kClients = 16;
constexpr int kRequestsPerClient = 1000;

/// The players of each client. Each has an account with a name and some points on the server's disk.
std::vector<std::vector<TestPlayer>> Populate(server::GameServer& server) {
    std::vector<std::vector<TestPlayer>> players(kClients);
    for (int i = 0; i < kAccounts; ++i)
        players[i % kClients].emplace_back(server.Port(), "p" + std::to_string(i));
    server.Transact([](server::Database& db) {
        std::mt19937 random(1);
        for (server::Account& account : db.Where<server::Account>("true")) {
            account.points = static_cast<int>(random() % 1500);
            db.Update(account);
        }
    });
    return players;
}

/// Half of the requests write, and one in twenty asks for the full ranking.
void SendSomeRequest(TestPlayer& player, std::mt19937& random) {
    const auto dice = random() % 20;
    if (dice < 1) return void(player.Send(api::SeasonTop{100}));
    if (dice < 4) return void(player.Send(api::PostGetList{}));
    if (dice < 7) return void(player.Send(api::GetFriendList{}));
    if (dice < 10) return void(player.Send(api::MissionCompleteList{}));
    if (dice < 12) return void(player.SignInAgain());
    if (dice < 14) return void(player.Send(api::RefreshAll{}));
    if (dice < 16) return void(player.Send(api::SetMissionComplete{static_cast<int>(1 + random() % 45)}));
    player.Send(api::AdsShow{});
}

/// Sends until its share is done, or until the budget is spent: beside slow clients a front may take a
/// minute to give up on a request.
void RunClient(std::vector<TestPlayer>& players, int seed, std::vector<double>& milliseconds,
               int& unanswered) {
    constexpr auto kBudget = std::chrono::seconds(30);
    std::mt19937 random(seed);
    const Clock::time_point end = Clock::now() + kBudget;
    for (int i = 0; i < kRequestsPerClient && Clock::now() < end; ++i) {
        const Clock::time_point start = Clock::now();
        try {
            SendSomeRequest(players[random() % players.size()], random);
        } catch (const std::runtime_error&) {
            ++unanswered;
        }
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
}

/// About this many connections that each hold on as a stalled or trickling client would, in batches that
/// are opened again once the server has closed them at their deadline.
class SlowCrowd {
public:
    SlowCrowd(int port, int count)
        : m_thread([port, count](const std::stop_token& stop) { KeepUp(stop, port, count); }) {}

private:
    static void KeepUp(const std::stop_token& stop, int port, int count) {
        constexpr int kBatches = 20;
        constexpr Stall kStalls[] = {Stall::HalfAHead, Stall::HalfABody, Stall::Trickle};
        const int size = count / kBatches;
        std::vector<std::unique_ptr<StalledConnections>> batches(kBatches);
        std::mutex mutex;
        std::condition_variable_any paced;
        std::unique_lock lock(mutex);
        for (int round = 0; !stop.stop_requested(); ++round) {
            for (int i = 0; i < kBatches; ++i) {
                if (batches[i] && batches[i]->Closed() < size) continue;
                batches[i].reset();
                batches[i] = std::make_unique<StalledConnections>(port, kStalls[(round + i) % 3], size);
            }
            paced.wait_for(lock, stop, std::chrono::milliseconds(50), [&] { return stop.stop_requested(); });
        }
    }

    std::jthread m_thread;
};

/// Sixteen clients sending their requests one after another, to a server with 10,000 accounts whose every
/// write is synced, while `slow` connections are held open by slow clients.
void ServeSixteenClients(benchmark::State& state, int slow) {
    const TempFolder data;
    std::optional<server::GameServer> server;
    server.emplace(server::GameServerDef{.dataFolder = data.Path(), .durable = false});
    const int port = server->Port();
    std::vector<std::vector<TestPlayer>> players = Populate(*server);
    server.emplace(server::GameServerDef{.dataFolder = data.Path(), .port = port});
    std::optional<SlowCrowd> crowd;
    if (slow > 0) crowd.emplace(port, slow);

    std::vector<std::vector<double>> times(kClients);
    std::vector<int> unanswered(kClients);
    for (auto _ : state) {
        std::vector<std::jthread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back(RunClient, std::ref(players[i]), i, std::ref(times[i]),
                                 std::ref(unanswered[i]));
        }
    }
    crowd.reset();
    std::vector<double> milliseconds;
    for (const std::vector<double>& client : times)
        milliseconds.insert(milliseconds.end(), client.begin(), client.end());
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["requests"] = {static_cast<double>(milliseconds.size()), benchmark::Counter::kIsRate};
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["unanswered"] = std::accumulate(unanswered.begin(), unanswered.end(), 0);
}

/// The goal is 2,000 requests a second with a p99 below 25 ms, every write synced.
void ServerUnderSixteenClients(benchmark::State& state) { ServeSixteenClients(state, 0); }
BENCHMARK(ServerUnderSixteenClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The same beside a thousand connections that stall or trickle: as many requests a second, and under 10 ms
/// more on the p99.
void ServerBesideAThousandSlowConnections(benchmark::State& state) { ServeSixteenClients(state, 1000); }
BENCHMARK(ServerBesideAThousandSlowConnections)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// A process's peak memory, in megabytes.
double PeakMegabytes(int pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double Percentile(std::vector<double> milliseconds, int percent) {
    if (milliseconds.empty()) return 0;
    std::sort(milliseconds.begin(), milliseconds.end());
    return milliseconds[milliseconds.size() * percent / 100];
}

/// How long each of `count` reads of a player's own matches takes, from the connect to the answer.
std::vector<double> TimeRequests(const TestPlayer& player, int count, int& unanswered) {
    std::vector<double> milliseconds;
    for (int i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        try {
            player.Send(api::MatchLog{10});
        } catch (const std::runtime_error& error) {
            if (unanswered++ == 0) fmt::print(stderr, "unanswered: {}\n", error.what());
        }
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return milliseconds;
}

/// The real server program, and one player who reads his own matches again and again: alone, then beside a
/// crowd of `count` connections that are opened again as the server closes them. The crowd's connections
/// are this process's descriptors, and stop short of its limit.
void ServeBesideACrowd(benchmark::State& state, CrowdKind kind, int count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    count = std::min(bench::Scaled(count, count / 100), static_cast<int>(limit.rlim_cur) - 256);
    const int requests = bench::Scaled(300, 20);
    ServerProcess server;
    const TestPlayer ann(server.Port(), "Ann");
    int unanswered = 0;
    std::vector<double> alone;
    std::vector<double> beside;
    long closed = 0;
    double sentMegabytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        alone = TimeRequests(ann, requests, unanswered);
        const Crowd crowd(server.Port(), kind, count);
        crowd.WaitUntilOpen();
        const Clock::time_point start = Clock::now();
        const long long sentBefore = crowd.Sent();
        const long closedBefore = crowd.Closed();
        beside = TimeRequests(ann, requests, unanswered);
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        closed = crowd.Closed() - closedBefore;
        sentMegabytes = static_cast<double>(crowd.Sent() - sentBefore) / (1 << 20);
    }
    if (unanswered > 0) state.SkipWithError(fmt::format("{} requests unanswered", unanswered).c_str());
    state.counters["connections"] = count;
    state.counters["alone_p99_ms"] = Percentile(alone, 99);
    state.counters["beside_p50_ms"] = Percentile(beside, 50);
    state.counters["beside_p99_ms"] = Percentile(beside, 99);
    // Beside the requests: how fast the server took the crowd's bytes, and closed its connections.
    state.counters["crowd_MB_per_s"] = sentMegabytes / seconds;
    state.counters["closed_per_s"] = static_cast<double>(closed) / seconds;
    state.counters["peak_MB"] = PeakMegabytes(server.Process().Pid());
}

/// The budget for what requests hold keeps the server small, and the others are answered as before.
void ServerBesideTwoThousandHeldBodies(benchmark::State& state) {
    ServeBesideACrowd(state, CrowdKind::Holding, 2'000);
}
BENCHMARK(ServerBesideTwoThousandHeldBodies)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// A flood of uploads makes others wait no longer than as many silent connections do.
void ServerBesideTwentyThousandUploads(benchmark::State& state) {
    ServeBesideACrowd(state, CrowdKind::Uploading, 20'000);
}
BENCHMARK(ServerBesideTwentyThousandUploads)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void ServerBesideTwentyThousandSilentConnections(benchmark::State& state) {
    ServeBesideACrowd(state, CrowdKind::Silent, 20'000);
}
BENCHMARK(ServerBesideTwentyThousandSilentConnections)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wl
