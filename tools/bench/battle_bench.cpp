#include <algorithm>
#include <ctime>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "base/files.h"
#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "content/content.h"
#include "core/ui/ui_manager.h"
#include "engine/world/engine.h"
#include "engine/world/random.h"
#include "server/rooms/relay.h"
#include "support/arena.h"
#include "support/room_peer.h"

namespace wl {
namespace {

constexpr int kFps = 30;

/// The master of a fight between units of every kind, in which the fallen are replaced at once. When the
/// guest plays, Red is his side, and the master's HUD shows his emoticons.
class Fight {
public:
    explicit Fight(int entities, bool guestPlays = false) : m_perSide(entities / 2) {
        RegisterContent();
        Room::SetAddress("127.0.0.1", m_relay.Port());
        Room::Connect();
        Step();
        Room::Create("fight", 2);
        Step();
        m_guest.JoinRoom("fight");
        Arena::Load().OpenMiddle();
        Step();
        if (guestPlays) {
            // Where his emoticons show.
            UIManager::Instance().OpenStackPage(EUIDialog::UIBattleMainMission);
            m_guestSummoner = m_guest.CreateOwnObject("Prefabs/PrefSummoner", {0, 1000, 0}, {ETeam::Red});
        } else {
            m_summoners.push_back(SummonerController::Create(ETeam::Red));
        }
        m_summoners.push_back(SummonerController::Create(ETeam::Blue));
        EntityManager::Instance().AIStart();
        for (int frame = 0; frame < bench::Scaled(5, 1) * kFps; ++frame) Advance();
        TakeBytesSent();
    }

    /// One frame of the master's, after the guest has said what he says in it.
    void Advance() {
        for (const auto& summoner : m_summoners) Reinforce(summoner->TeamType, summoner.Get());
        if (m_guestSummoner) Reinforce(ETeam::Red, nullptr);
        Step();
    }
    /// The processor time of the master's update alone, in ms. On the virtual clock a frame also waits for
    /// the relay to pass on all that the guest said, which this leaves out, as it does other programs' turns
    /// on a busy machine.
    double TimedAdvance() {
        for (const auto& summoner : m_summoners) Reinforce(summoner->TeamType, summoner.Get());
        if (m_guestSummoner) Reinforce(ETeam::Red, nullptr);
        const double start = ThreadMs();
        Step();
        return ThreadMs() - start;
    }

    /// What the guest sends before the master's next frame.
    void GuestCalls(const std::vector<NetValues>& arguments, const std::string& name) {
        m_guest.CallMany(m_guestSummoner, name, arguments);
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
    static double ThreadMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    /// Through that summoner of the master's, or else the guest's.
    void Reinforce(ETeam eTeam, SummonerController* summoner) {
        if (std::ssize(EntityManager::Instance().FindTeamList({}, eTeam, 100)) >= m_perSide) return;
        const float depth = Random::Range(1.f, 4.f);
        const Vec3 place{Random::Range(-5.f, 5.f), 1, eTeam == ETeam::Blue ? depth : -depth};
        const int key = Random::Range(1001, 1021);
        if (summoner) return summoner->SpawnCard(key, 1, place);
        m_guest.Call(m_guestSummoner, "RpcSpawnCard", {eTeam, key, 1, place});
    }

    int m_perSide;
    TempFolder m_profile;
    server::Relay m_relay{{}};
    Engine m_engine{{.dataFolder = m_profile.Path()}};
    RoomPeer m_guest{m_relay.Port()};
    std::vector<Ref<SummonerController>> m_summoners;
    int m_guestSummoner = 0;
};

/// The 99th percentile of a frame's update, and how much the process grew meanwhile, in MB.
struct Stretch {
    double p99Ms = 0;
    double grewMb = 0;
};

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// A thirty-entity fight against a guest who, besides his plays, sends that many of one call a second for so
/// long, with those arguments.
Stretch FightAgainstAGuest(int callsPerSecond, double seconds, const std::string& name = "RpcPlayEmoticon",
                           const NetValues& arguments = {ETeam::Red, 5001}) {
    Fight fight(30, true);
    const std::vector<NetValues> flood(static_cast<std::size_t>(callsPerSecond / kFps), arguments);
    std::vector<double> frames;
    const double before = ResidentMb();
    for (int frame = 0; frame < static_cast<int>(seconds * kFps); ++frame) {
        if (!flood.empty()) fight.GuestCalls(flood, name);
        frames.push_back(fight.TimedAdvance());
        fight.TakeBytesSent();
    }
    std::ranges::sort(frames);
    const auto at = static_cast<std::size_t>(0.99 * static_cast<double>(frames.size() - 1));
    return {frames[at], ResidentMb() - before};
}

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

/// Twenty thousand calls a second from the guest for ten seconds, against the same fight without them:
/// emoticons, heartbeats or plays that his hand cannot pay for. The relay passes on only a guest's budget of
/// them, and a side shows one emoticon a frame, so that the flood costs about what an emoticon in each frame
/// costs; memory stays flat.
void EmoticonFloodAgainstTheMaster(benchmark::State& state) {
    constexpr int kFlood = 20'000;
    const double seconds = bench::Scaled(10.0, 1.0);
    const NetValues play{ETeam::Red, 1001, 1, Vec3(0, 1, -3)};
    for (auto _ : state) {
        const Stretch plain = FightAgainstAGuest(0, seconds);
        const Stretch oneAFrame = FightAgainstAGuest(kFps, seconds);
        const Stretch flood = FightAgainstAGuest(kFlood, seconds);
        const Stretch beats = FightAgainstAGuest(kFlood, seconds, "RpcHeartBeat", {});
        const Stretch plays = FightAgainstAGuest(kFlood, seconds, "RpcSpawnCard", play);
        state.counters["p99_ms_plain"] = plain.p99Ms;
        state.counters["p99_ms_one_emoticon_a_frame"] = oneAFrame.p99Ms;
        state.counters["p99_ms_emoticons"] = flood.p99Ms;
        state.counters["p99_ms_heartbeats"] = beats.p99Ms;
        state.counters["p99_ms_plays"] = plays.p99Ms;
        state.counters["p99_ratio"] = flood.p99Ms / plain.p99Ms;
        state.counters["p99_ratio_heartbeats"] = beats.p99Ms / plain.p99Ms;
        state.counters["p99_ratio_plays"] = plays.p99Ms / plain.p99Ms;
        state.counters["grew_mb_plain"] = plain.grewMb;
        state.counters["grew_mb_emoticons"] = flood.grewMb;
        state.counters["grew_mb_plays"] = plays.grewMb;
        const bool grew = std::max({flood.grewMb, beats.grewMb, plays.grewMb}) > plain.grewMb + 50;
        if (!bench::QuickRun() && grew) state.SkipWithError("the flood made the master grow");
    }
}
WL_BENCHMARK(EmoticonFloodAgainstTheMaster)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wl
