#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/files.h"
#include "net/records/friends.h"
#include "net/records/mission.h"
#include "net/records/post.h"
#include "net/records/rank.h"
#include "net/records/shop.h"
#include "server/game_server.h"
#include "server/store/rows.h"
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

void RunClient(std::vector<TestPlayer>& players, int seed, double* milliseconds) {
    std::mt19937 random(seed);
    for (int i = 0; i < kRequestsPerClient; ++i) {
        const Clock::time_point start = Clock::now();
        SendSomeRequest(players[random() % players.size()], random);
        milliseconds[i] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
}

/// The goal is 2,000 requests a second with a p99 below 25 ms, every write synced.
void ServerUnderSixteenClients(benchmark::State& state) {
    const TempFolder data;
    std::optional<server::GameServer> server;
    server.emplace(server::GameServerDef{.dataFolder = data.Path(), .durable = false});
    const int port = server->Port();
    std::vector<std::vector<TestPlayer>> players = Populate(*server);
    server.emplace(server::GameServerDef{.dataFolder = data.Path(), .port = port});

    std::vector<double> milliseconds(size_t{kClients} * kRequestsPerClient);
    for (auto _ : state) {
        std::vector<std::jthread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back(RunClient, std::ref(players[i]), i,
                                 &milliseconds[size_t{kRequestsPerClient} * i]);
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["requests"] = {static_cast<double>(milliseconds.size()), benchmark::Counter::kIsRate};
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(ServerUnderSixteenClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wl
