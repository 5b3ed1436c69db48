#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "allocation_count.h"
#include "app/game.h"
#include "base/files.h"
#include "battle/entity/base_tower_controller.h"
#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "battle_scene/hud/battle_hud.h"
#include "battle_scene/result/page_battle_result.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "bot/league/bot_ai.h"
#include "core/common/com_type.h"
#include "core/framework/scene_base.h"
#include "core/player/data_manager.h"
#include "core/tables/catalogue.h"
#include "engine/render/renderer.h"
#include "engine/world/engine.h"
#include "engine/world/log.h"
#include "engine/world/world.h"
#include "net/client/client_manager.h"
#include "net/client/net_manager.h"
#include "quick_run.h"
#include "server/game_server.h"
#include "support/test_player.h"

namespace wl {
namespace {

constexpr int kFramesPerSecond = 30;

/// The real game and server, from the moment that the hand is dealt in a match against the league's bot.
class BotMatch {
public:
    BotMatch() {
        Log::SetSink([](Log::Level, std::string_view) {});
        InstallGame(Settings::ForServer("127.0.0.1:" + std::to_string(m_server.Port())));
        TORVA::TBL::LoadBuiltTables();
        const TestPlayer player(m_server.Port(), "Ann");
        NetManager::Instance().session = player.Account().session;
        DataManager::Instance().InitAccount(player.Account());
        m_engine.LoadSceneNow("Game_forest");
        while (!BattleHud::OnScreen()) Step();
    }
    ~BotMatch() { Log::SetSink({}); }

    void Step() { m_engine.Step(1.0 / kFramesPerSecond); }

    /// Steps and draws a frame as a window would, and gives how long that took in milliseconds.
    double DrawnStep() {
        const auto start = std::chrono::steady_clock::now();
        m_engine.Step(1.0 / kFramesPerSecond, Renderer::DrawOffscreen);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    /// The same, counting the blocks asked of the heap in the whole frame and in its drawing apart.
    double CountedStep(bench::Allocations& frame, bench::Allocations& drawing) {
        const bench::AllocationCount counting(frame);
        const auto start = std::chrono::steady_clock::now();
        m_engine.Step(1.0 / kFramesPerSecond, [&] {
            const bench::AllocationCount countingTheDrawing(drawing);
            Renderer::DrawOffscreen();
        });
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    /// Lets a second bot play the player's side with his deck.
    static void HandOverToABot() {
        BotAI& bot = World::Create("StandIn").Add<BotAI>();
        bot.Join(*EntityManager::Instance().MyController, *World::FindComponent<SceneBase>()->GetGameState());
        bot.StartGame(DataManager::Instance().GetReadyDeckList());
    }

private:
    TempFolder m_serverData;
    TempFolder m_profile;
    server::GameServer m_server{{.dataFolder = m_serverData.Path(), .durable = false}};
    Engine m_engine{{.dataFolder = m_profile.Path()}};
};

/// The goal is 100 times as fast as real time. The bases are mended, so that the match runs its full length.
void WholeBotMatchUndrawn(benchmark::State& state) {
    BotMatch match;
    BotMatch::HandOverToABot();
    const auto bases = World::FindComponents<BaseTowerController>();
    const int seconds = bench::Scaled(static_cast<int>(ComType::GAME_STEP_FINISH), 10);
    for (auto _ : state) {
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
            for (const auto& base : bases) base->m_nHP = base->m_nMaxHP;
            match.Step();
        }
    }
    state.counters["times_real_time"] = {static_cast<double>(seconds), benchmark::Counter::kIsRate};
}
WL_BENCHMARK(WholeBotMatchUndrawn)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

std::vector<SummonerController*> BothSides() {
    return {EntityManager::Instance().MyController.Get(), World::FindComponent<BotAI>()->botSummoner.Get()};
}

/// Where a side plays the `index`th card of a crowd, two rows in front of its base.
Vec3 CrowdPlace(const SummonerController& side, int index) {
    const float home = side.TeamType == ETeam::Blue ? 1 : -1;
    return {index % 10 - 4.5f, 1, static_cast<float>(3 + index / 10 % 2) * home};
}

/// Plays the unit cards from `firstKey` up to `lastKey` and two skills, on both sides.
void CrowdTheField(int firstKey, int lastKey) {
    for (SummonerController* side : BothSides()) {
        const float home = side->TeamType == ETeam::Blue ? 1 : -1;
        for (int key = firstKey; key <= lastKey; ++key)
            side->SpawnCard(key, 1, CrowdPlace(*side, key - firstKey));
        side->SpawnCard(101, 1, {3, 1, 3 * home});
        side->SpawnCard(113, 1, {-3, 1, -2 * home});
    }
}

double Percentile(std::vector<double> values, int percent) {
    std::sort(values.begin(), values.end());
    return values[values.size() * percent / 100];
}

/// Every unit card on both sides and four skills, over eight seconds. The goal is 150 draw calls at most.
void FrameOfACrowdedBattle(benchmark::State& state) {
    BotMatch match;
    CrowdTheField(1001, 1020);
    int mostCalls = 0;
    for (auto _ : state) {
        match.Step();
        state.PauseTiming();
        mostCalls = std::max(mostCalls, Renderer::CountDrawCalls());
        state.ResumeTiming();
    }
    state.counters["most_draw_calls"] = mostCalls;
}
WL_BENCHMARK(FrameOfACrowdedBattle)
    ->Iterations(bench::Scaled(8 * kFramesPerSecond, 1))
    ->Unit(benchmark::kMillisecond);

/// The crowded battle drawn at 1280 x 720 as a window draws it, frame by frame over eight seconds: the goal
/// is a p50 of 16.7 ms and a p99 of 33 ms at most. Then each side plays, one at a time and a second apart,
/// cards that the match has not yet seen. `first_play_ms` is the longest of the frames in which such a card
/// is played, built and first drawn, which should be no hitch: within the p99's goal.
void DrawnFrameOfACrowdedBattle(benchmark::State& state) {
    constexpr int kFramesOfAPlay = 3;
    BotMatch match;
    if (!Renderer::DrawOffscreen()) return state.SkipWithError("no GL");
    CrowdTheField(1001, 1015);
    for (int i = 0; i < kFramesPerSecond; ++i) match.DrawnStep();

    std::vector<int> newCards{1016, 1017, 1018, 1019, 1020, 102, 106, 110};
    newCards.resize(bench::Scaled(newCards.size(), std::size_t{1}));
    std::vector<double> frames;
    double firstPlay = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < bench::Scaled(8, 1) * kFramesPerSecond; ++i) frames.push_back(match.DrawnStep());
        for (const int key : newCards) {
            for (SummonerController* side : BothSides()) {
                side->SpawnCard(key, 1, CrowdPlace(*side, key));
                for (int i = 0; i < kFramesPerSecond; ++i) {
                    const double milliseconds = match.DrawnStep();
                    if (i < kFramesOfAPlay) firstPlay = std::max(firstPlay, milliseconds);
                }
            }
        }
    }
    state.counters["p50_ms"] = Percentile(frames, 50);
    state.counters["p99_ms"] = Percentile(frames, 99);
    state.counters["first_play_ms"] = firstPlay;
    state.counters["draw_calls"] = Renderer::DrawCalls();
}
WL_BENCHMARK(DrawnFrameOfACrowdedBattle)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What the heap holds for the program, in megabytes: its blocks in use, those mapped on their own included.
double LiveHeapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

/// Ends a match as soon as the master's next frame comes.
void BreakTheRedBase() {
    for (BaseTowerController* base : World::FindComponents<BaseTowerController>()) {
        if (base->TeamType == ETeam::Red) base->Hitted(ETeam::Blue, UnitAttackType::Near, base->m_nMaxHP * 2);
    }
}

bench::Allocations Together(const std::array<bench::Allocations, 2>& parts) {
    bench::Allocations sum;
    for (const bench::Allocations& part : parts) {
        sum.count += part.count;
        sum.large += part.large;
        sum.ours += part.ours;
        sum.oursLarge += part.oursLarge;
        sum.largestOfOurs = std::max(sum.largestOfOurs, part.largestOfOurs);
    }
    return sum;
}

/// Six whole matches in a row, both sides played by bots, each followed by its result page and some seconds
/// in the lobby, with every frame drawn at 1280 x 720 as a window draws it. The goals: from the second match
/// on, the resident memory after a match (`MB_after_N`, taken in the lobby) rises no more than 5 % above the
/// second's (`rise_from_second_pct`) and stays under 320 MB, and the frames of play ask the heap for no block
/// of 128 kB or more from the program's own code in the run of its frames. The first match also loads the
/// sprite pages and cuts the sprites that a match shows, once for the program, so such blocks are counted
/// both over all the frames of play (`our_large_allocs`) and over those from the second match on
/// (`our_large_allocs_after_first`, of `frames_after_first`); what these still hold comes with new texts,
/// laid out and kept in the text atlas, which starts afresh once it holds far more than a frame shows.
/// `allocs_per_frame` counts every block that a frame of play asks for on the thread that steps and draws,
/// the graphics driver's among them, `drawing_allocs_per_frame` those of its drawing alone, and
/// `large_allocs_per_frame` those of 128 kB or more. `p50_ms` and `p99_ms` are of the frames of play too. A
/// quick run plays two matches, each ended after a few seconds.
void SixDrawnBotMatches(benchmark::State& state) {
    const int matches = bench::Scaled(6, 2);
    const int longestMatch = bench::Scaled<int>(ComType::GAME_STEP_FINISH + 30, 3) * kFramesPerSecond;
    constexpr int kLongestWait = 60 * kFramesPerSecond;
    BotMatch match;
    if (!Renderer::DrawOffscreen()) return state.SkipWithError("no GL");

    // Those of the first match, and those of the later ones.
    std::array<bench::Allocations, 2> inFrames, inDrawing;
    std::size_t framesOfTheFirst = 0;
    std::vector<double> frames, resident, heap;
    const auto play = [&] {
        const std::size_t later = framesOfTheFirst > 0;
        frames.push_back(match.CountedStep(inFrames[later], inDrawing[later]));
    };
    const auto stepFor = [&](double seconds) {
        for (int i = 0; i < seconds * kFramesPerSecond; ++i) match.DrawnStep();
    };
    for ([[maybe_unused]] auto _ : state) {
        for (int played = 0; played < matches; ++played) {
            if (played > 0) {
                ClientManager::Instance().GetCurScene()->SetNextScene(ESceneType::Game_forest);
                for (int i = 0; i < kLongestWait && !BattleHud::OnScreen(); ++i) match.DrawnStep();
                if (!BattleHud::OnScreen()) return state.SkipWithError("the next match did not begin");
            }
            BotMatch::HandOverToABot();
            for (int i = 0; i < longestMatch && !World::FindComponent<PageBattleResult>(); ++i) play();
            if (bench::QuickRun()) BreakTheRedBase();
            for (int i = 0; i < kLongestWait && !World::FindComponent<PageBattleResult>(); ++i) play();
            if (!World::FindComponent<PageBattleResult>()) return state.SkipWithError("a match did not end");
            stepFor(3);
            ClientManager::Instance().GetCurScene()->SetNextScene(ESceneType::Lobby);
            stepFor(5);
            if (!ClientManager::Instance().IsCurSceneType(ESceneType::Lobby)) {
                return state.SkipWithError("the lobby did not open");
            }
            if (played == 0) framesOfTheFirst = frames.size();
            resident.push_back(ResidentMegabytes());
            heap.push_back(LiveHeapMegabytes());
        }
    }
    for (std::size_t i = 0; i < resident.size(); ++i) {
        state.counters["MB_after_" + std::to_string(i + 1)] = resident[i];
        state.counters["heap_MB_after_" + std::to_string(i + 1)] = heap[i];
    }
    if (resident.size() > 2) {
        // Memory given back (the text atlas starting afresh, say) is no fault: flat means that no later
        // match holds more than 5 % above the second.
        const double most = *std::max_element(resident.begin() + 2, resident.end());
        state.counters["rise_from_second_pct"] = std::max(most / resident[1] - 1, 0.0) * 100;
    }
    const auto perFrame = [&](std::int64_t count) {
        return static_cast<double>(count) / static_cast<double>(frames.size());
    };
    const bench::Allocations frame = Together(inFrames), drawing = Together(inDrawing);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["allocs_per_frame"] = perFrame(frame.count + drawing.count);
    state.counters["drawing_allocs_per_frame"] = perFrame(drawing.count);
    state.counters["large_allocs_per_frame"] = perFrame(frame.large + drawing.large);
    state.counters["our_allocs_per_frame"] = perFrame(frame.ours + drawing.ours);
    state.counters["our_large_allocs"] = static_cast<double>(frame.oursLarge + drawing.oursLarge);
    state.counters["largest_of_ours_kB"] =
        static_cast<double>(std::max(frame.largestOfOurs, drawing.largestOfOurs)) / 1024;
    if (frames.size() > framesOfTheFirst) {
        state.counters["frames_after_first"] = static_cast<double>(frames.size() - framesOfTheFirst);
        state.counters["our_large_allocs_after_first"] =
            static_cast<double>(inFrames[1].oursLarge + inDrawing[1].oursLarge);
        state.counters["largest_of_ours_after_first_kB"] =
            static_cast<double>(std::max(inFrames[1].largestOfOurs, inDrawing[1].largestOfOurs)) / 1024;
    }
    state.counters["p50_ms"] = Percentile(frames, 50);
    state.counters["p99_ms"] = Percentile(frames, 99);
}
WL_BENCHMARK(SixDrawnBotMatches)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wl
