/*
 * Plays one match in an engine of its own and reports how it ended. PlayMatch counts the errors in
 * the log around RunEngine, which starts a relay, a temporary profile and the game, then steps
 * frames until the scene has an outcome or the time limit is reached. TrialScene runs the battle:
 * it waits for the room, starts the match, puts a player or bot on each side, and takes the result
 * from the finish event.
 */
#include "balance/match.h"

#include <optional>

#include "app/game.h"
#include "balance/players.h"
#include "base/files.h"
#include "battle/entity/summoner_controller.h"
#include "battle_scene/scenes/battle_scene.h"
#include "battle_scene/scenes/bot_opponent.h"
#include "bot/league/bot_ai.h"
#include "bot/missions/mission_scripts.h"
#include "content/scenes/battle_scenes.h"
#include "core/events/event_manager.h"
#include "core/player/data_manager.h"
#include "engine/world/engine.h"
#include "engine/world/log.h"
#include "engine/world/world.h"
#include "net/client/client_manager.h"
#include "server/rooms/relay.h"

namespace wl::balance {
namespace {

constexpr int kFramesPerSecond = 30;

/// The game's own battle, with its clock and rules, but no matching before it and no result page after.
class TrialScene : public BattleScene {
public:
    explicit TrialScene(MatchDef def) : m_def(std::move(def)) {}

    void Initialize() override {
        m_ClientMgr->SetMission(true, m_def.red.key);  // A room for one, which needs no web request.
        BattleScene::Initialize();
        Clock::SetTimeScale(kBattleSpeed);
        StartRoutine(CoBegin());
    }

    void InitEvent() override {
        BattleScene::InitEvent();
        m_EventMgr->AddListener(this, &TrialScene::OnKill);
    }

    // Empty until the finish event arrives; RunEngine steps the engine for as long as it is.
    std::optional<Outcome> m_outcome;

private:
    Routine CoBegin() {
        co_await CoWaitForRoom();
        InitSummoner(ETeam::Blue);
        AnnounceStart();
        StartMatch(EUIDialog::UIBattleMainMission);
        Seat(m_def.blue, *m_MyController);
        if (m_def.red.who == Who::LeagueBot) co_return SeatLeagueBot(m_def.red.key);
        if (m_def.red.who == Who::MissionBot) co_return SeatMissionBot(m_def.red.key);
        Seat(m_def.red, *SummonerController::Create(ETeam::Red));
    }

    // An idle side matches neither test: it has a summoner, but nobody who plays it.
    void Seat(const Side& side, SummonerController& summoner) {
        if (side.who == Who::Newcomer)
            m_players.push_back(Obj().Add<Newcomer>(summoner, m_GameState, side.deck));
        if (side.who == Who::Reference)
            m_players.push_back(Obj().Add<ReferencePlayer>(summoner, m_GameState, side.deck));
    }

    // The side's own deck is not used; the bot's cards come from the drawn opponent, after the
    // league has been set.
    void SeatLeagueBot(int league) {
        m_DataMgr->SetLeague(league);
        BotAI& bot = Obj().Add<BotAI>();
        SetUpBot(bot, ETeam::Red);
        bot.mThinkTime = BotAI::ThinkTimeFor(league);
        bot.StartGame(DrawBotOpponent(m_DataMgr->m_MyInfo).decks);
    }

    void SeatMissionBot(int mission) {
        const Ref<BotAIMissionBase> bot = AddMissionBot(Obj(), mission);
        // Red then stays without a player and the match goes on, but PlayMatch counts the logged
        // error.
        if (!bot) return Log::Error("There is no mission {}", mission);
        SetUpBot(*bot, ETeam::Red);
        bot->StartGame();
    }

    void OnKill(const CEventGainExp& kill) {
        for (const Ref<StandIn>& player : m_players) {
            if (player->Team() == kill.eTeam) player->AddExp(kill.nGetExp);
        }
    }

    void OnEventFinishGame(const CEventFinishGame& finish) override {
        // A neutral eBaseOccu means that no base was taken, so the match was decided in another
        // way.
        m_outcome = {finish.eWinTeam, finish.eBaseOccu != ETeam::Neutral, m_GameState.fPlayTime};
    }

    MatchDef m_def;
    std::vector<Ref<StandIn>> m_players;
};

Outcome RunEngine(const MatchDef& def) {
    constexpr double kLongestMatch = ComType::GAME_STEP_FINISH + 30;
    // Locals go in reverse order, so the relay and the profile folder outlive the engine that uses
    // them. The game connects to whatever port the relay reports.
    const server::Relay relay({});
    const TempFolder profile;
    Engine engine({.dataFolder = profile.Path(), .seed = def.seed});
    InstallGame(Settings::ForServer(fmt::format("127.0.0.1:{}", relay.Port())));
    // The factory holds a reference to `def`, so the scene may be loaded only while this call
    // lasts.
    Scenes::Register("Trial", [&def] { WireBattleScene(World::Create("Trial").Add<TrialScene>(def)); });
    engine.LoadSceneNow("Trial");

    const Ref<TrialScene> scene = World::FindComponent<TrialScene>();
    // Every step is the same thirtieth of a second, however long the machine takes over it, so
    // speed does not change the match.
    while (scene && !scene->m_outcome && Clock::RealTime() < kLongestMatch)
        engine.Step(1.0 / kFramesPerSecond);
    if (scene && scene->m_outcome) return *scene->m_outcome;
    // PlayMatch's sink is still in place here, so such a match reports at least one error beside
    // its neutral result.
    Log::Error("The match came to no end");
    return {};
}

}  // namespace

Outcome PlayMatch(const MatchDef& def) {
    int errors = 0;
    Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level != Log::Level::Error) return;
        fmt::print(stderr, "error in the match with seed {}: {}\n", def.seed, text);
        ++errors;
    });
    // The engine is gone by the time this returns, so errors logged while it shuts down are
    // counted too.
    Outcome outcome = RunEngine(def);
    // The sink refers to locals of this call and must be removed before they go.
    Log::SetSink({});
    outcome.errors = errors;
    return outcome;
}

}  // namespace wl::balance
