#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include "base/files.h"
#include "bench/crowd_process.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "net/records/friends.h"
#include "net/records/mission.h"
#include "net/records/post.h"
#include "net/records/rank.h"
#include "net/records/shop.h"
#include "quick_run.h"
#include "server/game_server.h"
#include "server/store/rows.h"
#include "support/crowd.h"
#include "support/port_hold.h"
#include "support/server_process.h"
#include "support/stalled_connections.h"
#include "support/test_player.h"

namespace wl {
namespace {

using Clock = std::chrono::steady_clock;

const int kAccounts = bench::Scaled(10'000, 160);
constexpr int kClients = 16;
const int kRequestsPerClient = bench::Scaled(1000, 10);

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
    SlowCrowd(int port, int count, bench::ThreadFailures& failures)
        : m_thread(
              failures.Guard([port, count](const std::stop_token& stop) { KeepUp(stop, port, count); })) {}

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
    // The players were given the port: it stays this process's across the restart.
    PortHold hold;
    const int port = hold.Port();
    std::optional<server::GameServer> server;
    server.emplace(server::GameServerDef{.dataFolder = data.Path(), .port = port, .durable = false});
    std::vector<std::vector<TestPlayer>> players = Populate(*server);
    server.reset();
    server.emplace(server::GameServerDef{.dataFolder = data.Path(), .port = port});
    bench::ThreadFailures failures;
    std::optional<SlowCrowd> crowd;
    if (slow > 0) crowd.emplace(port, slow, failures);

    std::vector<std::vector<double>> times(kClients);
    std::vector<int> unanswered(kClients);
    for (auto _ : state) {
        std::vector<std::jthread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back(failures.Guard(RunClient), std::ref(players[i]), i, std::ref(times[i]),
                                 std::ref(unanswered[i]));
        }
    }
    crowd.reset();
    failures.Rethrow();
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
WL_BENCHMARK(ServerUnderSixteenClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The same beside a thousand connections that stall or trickle: as many requests a second, and under 10 ms
/// more on the p99.
void ServerBesideAThousandSlowConnections(benchmark::State& state) {
    ServeSixteenClients(state, bench::Scaled(1000, 100));
}
WL_BENCHMARK(ServerBesideAThousandSlowConnections)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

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

/// Raises this process's descriptor limit, which its children inherit, to at least `wanted`, as far as it
/// is allowed to: the hard limit too, when it may. What it got.
rlim_t AllowDescriptors(rlim_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_max < wanted) {
        const rlimit raised{wanted, wanted};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) return wanted;
    }
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

/// Connections that have finished their handshake on the loopback port and wait for the server to accept
/// them: the accept queue of its listening socket, or -1 when it cannot be read.
int WaitingToBeAccepted(int port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    const std::string local = fmt::format(":{:04X}", port);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, address, remote, state, queues;
        fields >> slot >> address >> remote >> state >> queues;
        // 0A: listening. Its receive queue is the accept queue.
        if (state != "0A" || !address.ends_with(local)) continue;
        return static_cast<int>(std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16));
    }
    return -1;
}

/// The most connections that waited to be accepted, sampled until it is destroyed.
class AcceptWatch {
public:
    explicit AcceptWatch(int port)
        : m_thread([this, port](const std::stop_token& stop) {
              std::mutex mutex;
              std::condition_variable_any paced;
              std::unique_lock lock(mutex);
              while (!stop.stop_requested()) {
                  m_most = std::max(m_most.load(), WaitingToBeAccepted(port));
                  paced.wait_for(lock, stop, std::chrono::milliseconds(20), [] { return false; });
              }
          }) {}

    int Most() const { return m_most; }

private:
    std::atomic<int> m_most = -1;
    std::jthread m_thread;
};

/// How the normal requests fared beside one kind of crowd.
struct BesideACrowd {
    std::vector<double> milliseconds;
    double crowdMegabytesPerSecond = 0;
    double closedPerSecond = 0;
    int mostWaitingToBeAccepted = 0;
};

/// Opens `count` connections of `kind`, waits until every one was opened and the server has accepted them,
/// and times the player's requests beside them.
BesideACrowd TimeBeside(const TestPlayer& player, int port, CrowdKind kind, int count, int requests,
                        int& unanswered) {
    BesideACrowd result;
    bench::CrowdProcess crowd(port, kind, count);
    crowd.WaitUntilOpen();
    // Until the server has taken the last step of the crowd from its accept queue.
    for (int i = 0; i < 500 && WaitingToBeAccepted(port) > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const AcceptWatch watch(port);
    const Clock::time_point start = Clock::now();
    const long long sentBefore = crowd.Sent();
    const long closedBefore = crowd.Closed();
    result.milliseconds = TimeRequests(player, requests, unanswered);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.closedPerSecond = static_cast<double>(crowd.Closed() - closedBefore) / seconds;
    result.crowdMegabytesPerSecond = static_cast<double>(crowd.Sent() - sentBefore) / (1 << 20) / seconds;
    result.mostWaitingToBeAccepted = watch.Most();
    return result;
}

/// The real server program, and one player who reads his own matches again and again: alone, then beside a
/// crowd of `count` connections of `kind` that are opened again as the server closes them, then beside as
/// many silent ones, so that the two crowds are compared within one run. The crowd runs in a process of its
/// own, which inherits this one's descriptor limit: it raises it for them, and stops short of what it got.
void ServeBesideACrowd(benchmark::State& state, CrowdKind kind, int count) {
    constexpr int kSpare = 512;
    count = bench::Scaled(count, count / 100);
    const rlim_t descriptors = AllowDescriptors(static_cast<rlim_t>(count + 4 * kSpare));
    count = std::min(count, static_cast<int>(descriptors) - kSpare);
    const int requests = bench::Scaled(300, 20);
    ServerProcess server({"--connections", std::to_string(count + kSpare)});
    const TestPlayer ann(server.Port(), "Ann");
    int unanswered = 0;
    std::vector<double> alone;
    BesideACrowd beside;
    BesideACrowd silent;
    for (auto _ : state) {
        alone = TimeRequests(ann, requests, unanswered);
        beside = TimeBeside(ann, server.Port(), kind, count, requests, unanswered);
        if (kind != CrowdKind::Silent)
            silent = TimeBeside(ann, server.Port(), CrowdKind::Silent, count, requests, unanswered);
    }
    if (unanswered > 0) state.SkipWithError(fmt::format("{} requests unanswered", unanswered).c_str());
    // A quick run times a few requests only, which may all be answered before the crowd has sent a byte.
    if (kind == CrowdKind::Uploading && beside.crowdMegabytesPerSecond <= 0 && !bench::QuickRun())
        state.SkipWithError("the crowd sent nothing while the requests were timed");
    state.counters["connections"] = count;
    state.counters["alone_p50_ms"] = Percentile(alone, 50);
    state.counters["alone_p99_ms"] = Percentile(alone, 99);
    state.counters["beside_p50_ms"] = Percentile(beside.milliseconds, 50);
    state.counters["beside_p99_ms"] = Percentile(beside.milliseconds, 99);
    // Beside the requests: how fast the server took the crowd's bytes, closed its connections, and how many
    // of them waited at most to be accepted.
    state.counters["crowd_MB_per_s"] = beside.crowdMegabytesPerSecond;
    state.counters["closed_per_s"] = beside.closedPerSecond;
    state.counters["most_unaccepted"] = beside.mostWaitingToBeAccepted;
    if (kind != CrowdKind::Silent) {
        state.counters["silent_p50_ms"] = Percentile(silent.milliseconds, 50);
        state.counters["silent_p99_ms"] = Percentile(silent.milliseconds, 99);
        state.counters["silent_most_unaccepted"] = silent.mostWaitingToBeAccepted;
    }
    state.counters["peak_MB"] = PeakMegabytes(server.Process().Pid());
}

/// The budget for what requests hold keeps the server small, and the others are answered as before.
void ServerBesideTwoThousandHeldBodies(benchmark::State& state) {
    ServeBesideACrowd(state, CrowdKind::Holding, 2'000);
}
WL_BENCHMARK(ServerBesideTwoThousandHeldBodies)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// A flood of uploads makes others wait no longer than as many silent connections do, in the same run.
void ServerBesideTwentyThousandUploads(benchmark::State& state) {
    ServeBesideACrowd(state, CrowdKind::Uploading, 20'000);
}
WL_BENCHMARK(ServerBesideTwentyThousandUploads)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wl
