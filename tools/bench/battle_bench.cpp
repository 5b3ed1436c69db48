#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "base/files.h"
#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "content/content.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "core/player/user_info.h"
#include "core/ui/ui_manager.h"
#include "engine/world/engine.h"
#include "engine/world/random.h"
#include "server/rooms/relay.h"
#include "support/arena.h"
#include "support/child_process.h"
#include "support/room_peer.h"
#include "support/server_process.h"

namespace wl {
namespace {

constexpr int kFps = 30;

/// The master of a fight between units of every kind, in which the fallen are replaced at once, with a guest
/// in the room who only listens.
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
        m_summoners.push_back(SummonerController::Create(ETeam::Red));
        m_summoners.push_back(SummonerController::Create(ETeam::Blue));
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

    void Reinforce(SummonerController& summoner) {
        const ETeam eTeam = summoner.TeamType;
        if (std::ssize(EntityManager::Instance().FindTeamList({}, eTeam, 100)) >= m_perSide) return;
        const float depth = Random::Range(1.f, 4.f);
        const Vec3 place{Random::Range(-5.f, 5.f), 1, eTeam == ETeam::Blue ? depth : -depth};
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

/// The master of a thirty-entity fight on the real clock, thirty frames a second, against a guest who runs in
/// a process of his own, as does the relay (the server program): what the flood costs them is not counted
/// here. Blue plays through the master's summoner; Red's creatures the master makes itself, so that the
/// guest's summoner is left to the flood. Red's hand is that of a player whose deck holds the sloth. What
/// went wrong, if anything, `Error` says, and the fight is then not to be measured.
class FightBesideAFlood {
public:
    FightBesideAFlood(const std::string& kind, int callsPerSecond) {
        RegisterContent();
        Room::SetAddress("127.0.0.1", m_server.Port());
        Room::Connect();
        Step();
        Room::Create("fight", 2);
        Step();
        Arena::Load().OpenMiddle();
        auto record = std::make_shared<CMatchPlayer>();
        record->m_listUnit = {1001, 1002, 1005, 1006, 1017, 101};
        record->m_eTeam = ETeam::Red;
        EntityManager::Instance().SetMatchPlayer(std::move(record));
        m_guest.emplace(std::vector<std::string>{ChildProcess::Built("wildlanes-hostile-guest"),
                                                 std::to_string(m_server.Port()), "fight", kind,
                                                 std::to_string(callsPerSecond)});
        if (m_guest->ReadLine() != "ready") {
            m_error = "the hostile guest did not join";
            return;
        }
        Step();
        // Where his emoticons show.
        UIManager::Instance().OpenStackPage(EUIDialog::UIBattleMainMission);
        m_blue = SummonerController::Create(ETeam::Blue);
        EntityManager::Instance().AIStart();
        for (int frame = 0; frame < bench::Scaled(5, 1) * kFps; ++frame) Advance();
    }

    /// The frames of so many seconds, paced on the real clock, while the guest floods: the processor time
    /// of each update of the master's, in ms. The second is how many calls the guest sent, -1 when he did not
    /// say, and `Error` then tells why.
    std::pair<std::vector<double>, long> Flood(double seconds) {
        m_guest->WriteLine(std::to_string(seconds));
        std::vector<double> frames;
        const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / kFps));
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; frame < static_cast<int>(seconds * kFps); ++frame) {
            const double start = ThreadMs();
            Advance();
            frames.push_back(ThreadMs() - start);
            std::this_thread::sleep_until(next += period);
        }
        const std::string said = m_guest->ReadLine().value_or("");
        long sent = -1;
        const char* const end = said.data() + said.size();
        if (!said.starts_with("sent ") || std::from_chars(said.data() + 5, end, sent).ptr != end ||
            sent < 0) {
            m_error = fmt::format("the hostile guest said \"{}\" in place of how many calls he sent", said);
            sent = -1;
        }
        return {std::move(frames), sent};
    }

    const std::string& Error() const { return m_error; }

private:
    void Step() { m_engine.Step(1.0 / kFps); }
    void Advance() {
        Reinforce(ETeam::Blue);
        Reinforce(ETeam::Red);
        Step();
    }
    static double ThreadMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    void Reinforce(ETeam eTeam) {
        constexpr int kPerSide = 15;
        if (std::ssize(EntityManager::Instance().FindTeamList({}, eTeam, 100)) >= kPerSide) return;
        const float depth = Random::Range(1.f, 4.f);
        const Vec3 place{Random::Range(-5.f, 5.f), 1, eTeam == ETeam::Blue ? depth : -depth};
        const int key = Random::Range(1001, 1021);
        if (eTeam == ETeam::Blue) return m_blue->SpawnCard(key, 1, place);
        Room::CreateRoomObject(ComType::MODEL_PATH + ComUtil::GetModelName(key, eTeam), place, {},
                               {key, eTeam, 1});
    }

    ServerProcess m_server;
    TempFolder m_profile;
    Engine m_engine{{.dataFolder = m_profile.Path()}};
    std::optional<ChildProcess> m_guest;
    Ref<SummonerController> m_blue;
    std::string m_error;
};

/// The 99th percentile of a frame's update, how much the process grew meanwhile, in MB, and how many calls a
/// second the guest sent; or, when the fight could not be measured, why.
struct Stretch {
    double p99Ms = 0;
    double grewMb = 0;
    double sentPerSecond = 0;
    std::string error;
};

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

Stretch FightBeside(const std::string& kind, int callsPerSecond, double seconds) {
    FightBesideAFlood fight(kind, callsPerSecond);
    if (!fight.Error().empty()) return {.error = fight.Error()};
    const double before = ResidentMb();
    auto [frames, sent] = fight.Flood(seconds);
    if (!fight.Error().empty()) return {.error = fight.Error()};
    const double grew = ResidentMb() - before;
    std::ranges::sort(frames);
    const auto at = static_cast<std::size_t>(0.99 * static_cast<double>(frames.size() - 1));
    return {frames[at], grew, static_cast<double>(sent) / seconds};
}

/// Twenty thousand calls a second on the real clock for ten seconds, from a guest in another process, against
/// the same fight beside a guest who says nothing, run just before it so that the two see the same load:
/// emoticons of his side, emoticons that name no side of the field, heartbeats, plays of a card of his deck
/// at a level other than the one it has in the match, and level-ups to a level that his card cannot take. The
/// p99 of the master's update should stay where it is without them, and memory flat.
void EmoticonFloodAgainstTheMaster(benchmark::State& state) {
    constexpr int kFlood = 20'000;
    const double seconds = bench::Scaled(10.0, 1.0);
    const std::pair<const char*, const char*> kinds[] = {{"emoticons", "emoticons"},
                                                         {"neutral-emoticons", "neutral_emoticons"},
                                                         {"heartbeats", "heartbeats"},
                                                         {"plays", "plays"},
                                                         {"level-ups", "level_ups"}};
    for (auto _ : state) {
        double mostGrown = 0;
        double mostPlainGrown = 0;
        for (const auto& [kind, counter] : kinds) {
            const Stretch plain = FightBeside(kind, 0, seconds);
            const Stretch flood = FightBeside(kind, kFlood, seconds);
            if (const std::string& error = plain.error.empty() ? flood.error : plain.error; !error.empty()) {
                return state.SkipWithError(fmt::format("{}: {}", kind, error).c_str());
            }
            state.counters[fmt::format("p99_ms_plain_{}", counter)] = plain.p99Ms;
            state.counters[fmt::format("p99_ms_{}", counter)] = flood.p99Ms;
            state.counters[fmt::format("p99_ratio_{}", counter)] = flood.p99Ms / plain.p99Ms;
            state.counters[fmt::format("sent_per_s_{}", counter)] = flood.sentPerSecond;
            mostGrown = std::max(mostGrown, flood.grewMb);
            mostPlainGrown = std::max(mostPlainGrown, plain.grewMb);
        }
        state.counters["grew_mb_most"] = mostGrown;
        state.counters["grew_mb_most_plain"] = mostPlainGrown;
        if (!bench::QuickRun() && mostGrown > mostPlainGrown + 50)
            state.SkipWithError("the flood made the master grow");
    }
}
WL_BENCHMARK(EmoticonFloodAgainstTheMaster)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wl
