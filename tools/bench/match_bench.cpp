#include <algorithm>

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "base/files.h"
#include "battle/entity/base_tower_controller.h"
#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "battle_scene/hud/battle_hud.h"
#include "bot/league/bot_ai.h"
#include "core/common/com_type.h"
#include "core/framework/scene_base.h"
#include "core/player/data_manager.h"
#include "core/tables/catalogue.h"
#include "engine/render/renderer.h"
#include "engine/world/engine.h"
#include "engine/world/log.h"
#include "engine/world/world.h"
#include "net/client/net_manager.h"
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
    for (auto _ : state) {
        for (int frame = 0; frame < ComType::GAME_STEP_FINISH * kFramesPerSecond; ++frame) {
            for (const auto& base : bases) base->m_nHP = base->m_nMaxHP;
            match.Step();
        }
    }
    state.counters["times_real_time"] = {ComType::GAME_STEP_FINISH, benchmark::Counter::kIsRate};
}
BENCHMARK(WholeBotMatchUndrawn)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Every unit card on both sides and four skills, over eight seconds. The goal is 150 draw calls at most.
void FrameOfACrowdedBattle(benchmark::State& state) {
    BotMatch match;
    for (SummonerController* side :
         {EntityManager::Instance().MyController.Get(), World::FindComponent<BotAI>()->botSummoner.Get()}) {
        const float home = side->TeamType == ETeam::Blue ? 1 : -1;
        for (int i = 0; i < 20; ++i) {
            const int row = i / 10;
            side->SpawnCard(1001 + i, 1, {i % 10 - 4.5f, 1, static_cast<float>(3 + row) * home});
        }
        side->SpawnCard(101, 1, {3, 1, 3 * home});
        side->SpawnCard(113, 1, {-3, 1, -2 * home});
    }
    int mostCalls = 0;
    for (auto _ : state) {
        match.Step();
        state.PauseTiming();
        mostCalls = std::max(mostCalls, Renderer::CountDrawCalls());
        state.ResumeTiming();
    }
    state.counters["most_draw_calls"] = mostCalls;
}
BENCHMARK(FrameOfACrowdedBattle)->Iterations(8 * kFramesPerSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wl
