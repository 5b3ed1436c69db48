#include <benchmark/benchmark.h>

#include "base/files.h"
#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "content/content.h"
#include "engine/world/engine.h"
#include "engine/world/random.h"
#include "server/rooms/relay.h"
#include "support/arena.h"
#include "support/room_peer.h"

namespace wl {
namespace {

constexpr int kFps = 30;

/// The master of a fight between units of every kind, in which the fallen are replaced at once.
class Fight {
public:
    explicit Fight(int entities) : m_perSide(entities / 2) {
        RegisterContent();
        Room::SetAddress("127.0.0.1", m_relay.Port());
        Room::Connect();
        Step();
        Room::Create("fight", 2);
        Step();
        m_guest.JoinRoom("fight");
        Arena::Load().OpenMiddle();
        Step();
        for (const ETeam team : {ETeam::Red, ETeam::Blue})
            m_summoners.push_back(SummonerController::Create(team));
        EntityManager::Instance().AIStart();
        for (int frame = 0; frame < bench::Scaled(5, 1) * kFps; ++frame) Advance();
        TakeBytesSent();
    }

    void Advance() {
        for (const auto& summoner : m_summoners) Reinforce(*summoner);
        Step();
    }

    /// What the master has sent since the last call, without the transport's headers.
    std::size_t TakeBytesSent() {
        std::size_t bytes = 0;
        for (const wire::Message& message : std::exchange(m_guest.Inbox(), {}))
            bytes += wire::Encode(message).size();
        return bytes;
    }

private:
    void Step() { m_engine.Step(1.0 / kFps); }

    void Reinforce(SummonerController& summoner) const {
        if (std::ssize(EntityManager::Instance().FindTeamList({}, summoner.TeamType, 100)) >= m_perSide)
            return;
        const float depth = Random::Range(1.f, 4.f);
        const Vec3 place{Random::Range(-5.f, 5.f), 1, summoner.TeamType == ETeam::Blue ? depth : -depth};
        summoner.SpawnCard(Random::Range(1001, 1021), 1, place);
    }

    int m_perSide;
    TempFolder m_profile;
    server::Relay m_relay{{}};
    Engine m_engine{{.dataFolder = m_profile.Path()}};
    RoomPeer m_guest{m_relay.Port()};
    std::vector<Ref<SummonerController>> m_summoners;
};

/// The master's whole update, with effects, sounds and sending. The budget is 2 ms a frame.
void FrameOfAHundredFightingEntities(benchmark::State& state) {
    Fight fight(100);
    for (auto _ : state) {
        fight.Advance();
        state.PauseTiming();
        fight.TakeBytesSent();
        state.ResumeTiming();
    }
}
WL_BENCHMARK(FrameOfAHundredFightingEntities)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Scaled(30 * kFps, 1));

/// The budget is 15 kB a second.
void TrafficOfAThirtyEntityFight(benchmark::State& state) {
    Fight fight(30);
    double bytes = 0;
    for (auto _ : state) {
        fight.Advance();
        bytes += static_cast<double>(fight.TakeBytesSent());
    }
    state.counters["bytes_per_game_second"] = bytes * kFps / static_cast<double>(state.iterations());
}
WL_BENCHMARK(TrafficOfAThirtyEntityFight)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::Scaled(60 * kFps, 1));

}  // namespace
}  // namespace wl
