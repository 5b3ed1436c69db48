#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "drive/driver.h"
#include "engine/render/renderer.h"
#include "engine/world/engine.h"
#include "engine/world/world.h"
#include "lobby/rank/page_rank.h"
#include "support/sign_in.h"
#include "support/test_player.h"
#include "support/test_server.h"

namespace wl {
namespace {

/// A player in the lobby of a server that has a full ranking.
class LobbyVisit : public Player {
public:
    LobbyVisit() {
        Log::SetSink([](Log::Level, std::string_view) {});
        for (int i = 0; i < bench::Scaled(100, 10); ++i)
            TestPlayer(m_server.Port(), "Rival" + std::to_string(i));
        InstallGame(Settings::ForServer(m_server.Address()));
        SignIn(*this, "Ann");
    }
    ~LobbyVisit() override { Log::SetSink({}); }

    /// Draws a second of frames, and gives the longest in milliseconds.
    double LongestFrame() {
        using Timer = std::chrono::steady_clock;
        std::chrono::duration<double, std::milli> longest{};
        for (int i = 0; i < 30; ++i) {
            m_engine.Settle();
            const auto start = Timer::now();
            m_engine.Step(1.0 / 30, Renderer::DrawOffscreen);
            longest = std::max<decltype(longest)>(longest, Timer::now() - start);
        }
        return longest.count();
    }

private:
    std::string Send(const std::string& command) override { return m_driver.Execute(command); }

    TestServer m_server;
    TempFolder m_profile;
    Engine m_engine{{.dataFolder = m_profile.Path()}};
    Driver m_driver;
};

/// A whole frame of a sub-page at 1280 x 720. The budget is 40 draw calls.
void LobbyFrame(benchmark::State& state, const char* tab) {
    LobbyVisit visit;
    if (!Renderer::DrawOffscreen()) return state.SkipWithError("no GL");
    visit.Tap(tab);
    visit.LongestFrame();

    for (auto _ : state) Engine::Current().Step(1.0 / 30, Renderer::DrawOffscreen);
    state.counters["draw_calls"] = Renderer::DrawCalls();
}
WL_BENCHMARK_CAPTURE(LobbyFrame, deck, "OnClickLobby")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Scaled(60, 1));
WL_BENCHMARK_CAPTURE(LobbyFrame, shop, "OnClickShop")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Scaled(60, 1));
WL_BENCHMARK_CAPTURE(LobbyFrame, ranking, "OnClickRanking")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Scaled(60, 1));
WL_BENCHMARK_CAPTURE(LobbyFrame, missions, "OnClickMission")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Scaled(60, 1));

/// The longest frame while the hundred rows arrive, are built and slide in. The budget is 50 ms.
void LongestFrameOfBuildingTheRanking(benchmark::State& state) {
    LobbyVisit visit;
    if (!Renderer::DrawOffscreen()) return state.SkipWithError("no GL");
    double worst = 0;
    for (auto _ : state) {
        visit.Tap("OnClickLobby");
        visit.LongestFrame();
        visit.Tap("OnClickRanking");
        World::FindComponent<PageRank>()->ReqRankTop();
        const double longest = visit.LongestFrame();
        state.SetIterationTime(longest / 1000);
        worst = std::max(worst, longest);
    }
    state.counters["worst_ms"] = worst;
}
WL_BENCHMARK(LongestFrameOfBuildingTheRanking)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::Scaled(5, 1));

}  // namespace
}  // namespace wl
