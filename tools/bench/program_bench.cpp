#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "base/files.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "support/child_process.h"
#include "support/match_play.h"
#include "support/player.h"
#include "support/server_process.h"
#include "support/sign_in.h"

namespace wl {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The game's own programs, measured from outside as a player runs them: in a window on a virtual display,
/// against the real server. These figures are of wall-clock time and so of the machine's load too.
class Display {
public:
    Display() {
        m_display = ":" + m_process.ReadLine().value_or("");
        setenv("DISPLAY", m_display.c_str(), 1);
    }
    ~Display() { m_process.Signal(SIGTERM); }

private:
    ChildProcess m_process{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x720x24"}};
    std::string m_display;
};

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

/// The children of this thread that run the named program.
std::vector<int> ChildrenNamed(const std::string& name) {
    std::vector<int> found;
    std::ifstream children("/proc/thread-self/children");
    for (int pid = 0; children >> pid;) {
        std::string comm;
        std::ifstream("/proc/" + std::to_string(pid) + "/comm") >> comm;
        if (comm == name.substr(0, 15)) found.push_back(pid);
    }
    return found;
}

/// From /proc/PID/status, in megabytes.
double PeakMegabytes(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The processor time of all its threads, in seconds.
double CpuSeconds(int pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 14; ++i) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The game in a window, with the stand-in that notes its first picture.
class WindowedGame {
public:
    WindowedGame(const ServerProcess& server, const std::string& profile)
        : m_process(
              {"sh", "-c", "exec \"$0\" --server \"$1\" --data \"$2\" --config \"$2/settings.toml\" 2>&1",
               ChildProcess::Built("wildlanes"), "127.0.0.1:" + std::to_string(server.Port()), profile},
              {"SDL_VIDEODRIVER=x11", "LD_PRELOAD=" + ChildProcess::Built("wildlanes-first-frame.so"),
               "WILDLANES_FIRST_FRAME=" + profile + "/first_frame"}),
          m_firstFrameFile(profile + "/first_frame") {}
    ~WindowedGame() { m_process.Kill(); }

    bool HasOpenedTheLobby() const { return m_inLobby; }
    /// Whether the content has been fetched and opened, and the start's first page shown.
    bool HasLoaded() const { return m_loaded; }

    /// Milliseconds from the start to the first picture, or a negative number when none came in 10 s.
    double WaitForFirstPicture() const {
        while (MonotonicNanoseconds() - m_started < 10'000'000'000) {
            std::int64_t shown = 0;
            if (std::ifstream(m_firstFrameFile) >> shown) return static_cast<double>(shown - m_started) / 1e6;
            std::this_thread::sleep_for(1ms);
        }
        return -1;
    }

    int Pid() const { return ChildrenNamed("wildlanes").at(0); }

private:
    /// Reads its log, so that the pipe never fills, and watches for the end of loading and for the lobby's
    /// first request.
    void ReadLog() {
        while (const std::optional<std::string> line = m_process.ReadLine()) {
            if (line->find("LoadingComplete") != std::string::npos) m_loaded = true;
            if (line->find("Api(rank/topNew.do)") != std::string::npos) m_inLobby = true;
        }
    }

    std::int64_t m_started = MonotonicNanoseconds();
    ChildProcess m_process;
    std::string m_firstFrameFile;
    std::atomic<bool> m_loaded = false;
    std::atomic<bool> m_inLobby = false;
    std::jthread m_reader{[this] { ReadLog(); }};
};

/// The processor time of all its threads over the wall-clock time, in cores, over that many seconds.
double CoresUsedOver(int pid, std::chrono::seconds seconds) {
    const double before = CpuSeconds(pid);
    std::this_thread::sleep_for(seconds);
    return (CpuSeconds(pid) - before) / std::chrono::duration<double>(seconds).count();
}

/// From the start of the program to its first picture, on a new profile. The goal is 1 s.
void FirstPictureOfTheGame(benchmark::State& state) {
    const Display display;
    const ServerProcess server;
    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) {
        const TempFolder profile;
        const WindowedGame game(server, profile.Path().string());
        const double milliseconds = game.WaitForFirstPicture();
        if (milliseconds < 0) return state.SkipWithError("no picture within 10 s");
        times.push_back(milliseconds);
        state.SetIterationTime(milliseconds / 1000);
    }
    std::sort(times.begin(), times.end());
    state.counters["best_ms"] = times.front();
    state.counters["median_ms"] = times[times.size() / 2];
}
WL_BENCHMARK(FirstPictureOfTheGame)
    ->Iterations(bench::Scaled(5, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A profile that has been through the first run. Gives where a start's last page is tapped to enter the
/// lobby.
Vec2 PrepareProfile(const ServerProcess& server, const std::string& profile) {
    WriteFileAtomically(fs::path(profile) / "preferences.json", R"({"TERMS": 1})");
    RemotePlayer player("127.0.0.1:" + std::to_string(server.Port()), profile, {"--scene", "Loding"});
    ChooseGuest(player);
    EnterNickname(player, "Ann");
    player.WaitFor("PageLoding/OnClickOk");
    player.Wait(1);  // It slides in.
    const Vec2 enter = player.Find("PageLoding/OnClickOk").center;
    EnterLobby(player);
    player.Quit();
    return enter;
}

/// The windowed game left in the lobby for ten seconds. The goal is well under a core: that it sleeps
/// between frames; `cores` is the processor time of all its threads over the wall-clock time.
void LobbyLeftIdle(benchmark::State& state) {
    const Display display;
    const ServerProcess server;
    const TempFolder profile;
    const Vec2 enter = PrepareProfile(server, profile.Path().string());
    WindowedGame game(server, profile.Path().string());
    if (game.WaitForFirstPicture() < 0) return state.SkipWithError("no picture");
    // Taps the start's last page until the lobby opens.
    const std::string tap = fmt::format(
        "xdotool search --sync --name Wildlanes windowfocus --sync mousemove --window %1 {} {} click 1",
        static_cast<int>(enter.x), static_cast<int>(enter.y));
    for (int i = 0; i < 30 && !game.HasOpenedTheLobby(); ++i) {
        std::this_thread::sleep_for(1s);
        if (!game.HasOpenedTheLobby() && std::system(tap.c_str()) != 0)
            return state.SkipWithError("xdotool failed");
    }
    if (!game.HasOpenedTheLobby()) return state.SkipWithError("the lobby did not open");
    std::this_thread::sleep_for(bench::Scaled(5s, 1s));
    const int pid = game.Pid();
    const std::chrono::seconds measured = bench::Scaled(10s, 1s);
    double cores = 0;
    for ([[maybe_unused]] auto _ : state) {
        const double before = CpuSeconds(pid);
        std::this_thread::sleep_for(measured);
        cores = (CpuSeconds(pid) - before) / static_cast<double>(measured.count());
    }
    state.counters["cores"] = cores;
    state.counters["peak_MB"] = PeakMegabytes(pid);
}
WL_BENCHMARK(LobbyLeftIdle)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The windowed game's first screen on a new profile, the terms over the title, left for ten seconds. The
/// goal is under a third of a core, as in the lobby: its animations are drawn at the display's rate and no
/// faster, and those that the terms dim hold still.
void FirstScreenLeftIdle(benchmark::State& state) {
    const Display display;
    const ServerProcess server;
    const TempFolder profile;
    const WindowedGame game(server, profile.Path().string());
    if (game.WaitForFirstPicture() < 0) return state.SkipWithError("no picture");
    // A new profile fetches the content first; the terms come down over the title once it is open.
    for (int i = 0; i < 600 && !game.HasLoaded(); ++i) std::this_thread::sleep_for(100ms);
    if (!game.HasLoaded()) return state.SkipWithError("the content was not loaded within 60 s");
    std::this_thread::sleep_for(bench::Scaled(3s, 1s));
    const int pid = game.Pid();
    double cores = 0;
    for ([[maybe_unused]] auto _ : state) cores = CoresUsedOver(pid, bench::Scaled(10s, 1s));
    state.counters["cores"] = cores;
}
WL_BENCHMARK(FirstScreenLeftIdle)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The game's peak memory over a whole mission in which unit cards are played until the match is decided and
/// a picture is drawn each second, through the driver, which is the game without its window. The goal is
/// 300 MB.
void PeakMemoryOverAMatch(benchmark::State& state) {
    const ServerProcess server;
    const TempFolder profile;
    PrepareProfile(server, profile.Path().string());
    double peak = 0;
    int seconds = 0;
    for ([[maybe_unused]] auto _ : state) {
        RemotePlayer player("127.0.0.1:" + std::to_string(server.Port()), profile.Path().string(),
                            {"--scene", "Loding"});
        EnterLobby(player);
        player.Tap("OnClickMission");
        player.Wait(0.7);
        player.Tap("UIMissionSlot/OnClickSlot");
        player.WaitFor("UIBattleMainMission");
        const std::string shot = (profile.Path() / "shot.png").string();
        const int secondsPerShot = bench::Scaled(1, 5);
        for (; seconds < 330 && !player.Sees("PageMissionResult"); ++seconds) {
            if (seconds % 3 == 0 && seconds < 120 && !IsDecided(player)) {
                player.Do("play 1 " + std::to_string(1001 + seconds / 3 % 20) + " 1 " +
                          std::to_string(seconds % 7 - 3) + " 6");
            }
            player.Do("wait 1");
            if (seconds % secondsPerShot == 0) player.Do("shot " + shot);
        }
        if (!player.Sees("PageMissionResult")) return state.SkipWithError("the mission did not end");
        for (const int pid : ChildrenNamed("wildlanes-drive")) peak = std::max(peak, PeakMegabytes(pid));
        player.Quit();
    }
    state.counters["peak_MB"] = peak;
    state.counters["match_seconds"] = seconds;
}
WL_BENCHMARK(PeakMemoryOverAMatch)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wl
