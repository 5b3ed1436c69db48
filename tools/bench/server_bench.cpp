#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/files.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "net/records/friends.h"
#include "net/records/mission.h"
#include "net/records/post.h"
#include "net/records/rank.h"
#include "net/records/shop.h"
#include "server/game_server.h"
#include "server/store/rows.h"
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
WL_BENCHMARK(ServerUnderSixteenClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The same beside a thousand connections that stall or trickle: as many requests a second, and under 10 ms
/// more on the p99.
void ServerBesideAThousandSlowConnections(benchmark::State& state) {
    ServeSixteenClients(state, bench::Scaled(1000, 100));
}
WL_BENCHMARK(ServerBesideAThousandSlowConnections)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wl
