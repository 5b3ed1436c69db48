/*
 * Drives the game frame by frame and holds what a run needs: clock, random generator, world and
 * systems. Step moves the clock once and then calls the world and the systems in a fixed order, so
 * the times read from Clock agree throughout a frame. The free functions of Clock and Random reach
 * the running engine's state through a global pointer and throw when there is none. Systems stand
 * in two lists: one owns them and sets the order of their calls, the other finds them by id.
 */
#include "engine/world/engine.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/world/clock.h"
#include "engine/world/log.h"
#include "engine/world/random.h"
#include "engine/world/system.h"
#include "engine/world/world.h"
#include "engine/world/world_state.h"

namespace wl {

struct Engine::State {
    EngineDef def;
    std::mt19937_64 generator;

    UnixTime date = 0;
    double time = 0;
    double realTime = 0;
    // Scaled time not yet spent on fixed steps; what a frame leaves over carries into the next.
    double fixedStepBacklog = 0;
    float delta = 0;
    float realDelta = 0;
    float timeScale = 1;
    std::uint64_t frameCount = 0;

    WorldState world;
    std::vector<std::unique_ptr<System>> systems;  // In order of first use.
    // Indexed by the id from NextSystemId, with null where this engine has no such system.
    std::vector<System*> systemsById;

    void AdvanceClock(double realSeconds);
    void RunSystems(void (System::*call)());
    void AwaitAnswers();
};

namespace {

constexpr double kLongestFrame = 1.0 / 3;

Engine* g_engine = nullptr;
Engine::State* g_state = nullptr;

Engine::State& TheState() {
    if (!g_state) throw std::logic_error("no engine is running");
    return *g_state;
}

}  // namespace

void Engine::State::AdvanceClock(double realSeconds) {
    // The cap comes before the scale and spares realTime. A stall of 2 seconds at scale 1 adds
    // 0.333 to time and 2 to realTime, so that 16 or 17 fixed steps follow instead of 100.
    const double scaled = std::min(realSeconds, kLongestFrame) * timeScale;
    ++frameCount;
    realTime += realSeconds;
    time += scaled;
    // Frame lengths leave out the time that a machine spends asleep, so a real date cannot be their sum.
    date = def.virtualClock ? def.startDate + static_cast<UnixTime>(realTime) : std::time(nullptr);
    fixedStepBacklog += scaled;
    realDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(scaled);
}

void Engine::State::RunSystems(void (System::*call)()) {
    // Goes by index and reads the size anew, since a call may add a system and move the list's
    // storage. One added midway still gets this call.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        System* system = systems[i].get();
        Guarded([&] { (system->*call)(); });
    }
}

void Engine::State::AwaitAnswers() {
    const auto isAwaiting = [](const auto& system) { return system->IsAwaitingAnswer(); };
    RunSystems(&System::Poll);
    while (std::any_of(systems.begin(), systems.end(), isAwaiting)) {
        // Gives up the processor between polls while the frame is held back.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        RunSystems(&System::Poll);
    }
}

Engine::Engine(EngineDef def) {
    if (g_engine) throw std::logic_error("an engine is already running");
    std::filesystem::create_directories(def.dataFolder);
    if (def.startDate == 0) def.startDate = std::time(nullptr);

    m_state = std::make_unique<State>();
    m_state->generator.seed(def.seed);
    m_state->date = def.startDate;
    m_state->def = std::move(def);
    // The globals are set last, so a constructor that throws leaves no engine running and another
    // can be made.
    g_engine = this;
    g_state = m_state.get();
}

Engine::~Engine() {
    Application::Quit();  // However the run ended, destruction calls can tell that it has.
    m_state->world.ShutDown();
    // Systems go in reverse order of first use, so the earlier ones are still there for the later.
    // Each leaves both lists before its destructor runs, and no lookup can return one that is half
    // destroyed.
    while (!m_state->systems.empty()) {
        const std::unique_ptr<System> last = std::move(m_state->systems.back());
        m_state->systems.pop_back();
        std::replace(m_state->systemsById.begin(), m_state->systemsById.end(), last.get(),
                     static_cast<System*>(nullptr));
    }
    // The global pointer is cleared only afterwards, so destructors that run inside the state can
    // still reach it.
    m_state.reset();
    g_engine = nullptr;
    g_state = nullptr;
}

bool Engine::IsRunning() { return g_engine != nullptr; }

Engine& Engine::Current() {
    // Called for its exception when no engine is running.
    TheState();
    return *g_engine;
}

const EngineDef& Engine::Def() const { return m_state->def; }

void Engine::Step(double realSeconds, const std::function<void()>& draw) {
    State& state = *m_state;
    WorldState& world = state.world;
    if (state.def.virtualClock) state.AwaitAnswers();
    state.AdvanceClock(realSeconds);

    state.RunSystems(&System::OnInput);
    state.RunSystems(&System::OnInteract);
    state.RunSystems(&System::OnDeliver);

    // The small allowance lets a backlog that rounding left just under 0.02 count as a full step.
    // A frame of 0.05 seconds with no backlog runs two steps and keeps 0.01.
    for (; state.fixedStepBacklog + 1e-6 >= Clock::kFixedStep; state.fixedStepBacklog -= Clock::kFixedStep) {
        // Repeated for every step, as the one before may have enabled new components.
        world.RunStarts();
        world.RunFixedStep();
        state.RunSystems(&System::OnFixedStep);
    }

    // Needed here as well: a short frame may run no fixed step at all.
    world.RunStarts();
    world.RunFrame();
    world.routines.RunTimed();
    state.RunSystems(&System::OnAnimate);
    state.RunSystems(&System::OnMoveAgents);

    world.RunStarts();
    world.RunLateFrame();
    state.RunSystems(&System::OnLateFrame);
    if (draw) draw();

    world.routines.RunEndOfFrame();
    world.RunDestruction();
    world.RunSceneLoad();
}

void Engine::LoadSceneNow(std::string_view name) {
    // This leaves the request that Step would carry out at its end; the next line carries it out
    // now.
    Scenes::Load(name);
    m_state->world.RunSceneLoad();
}

void Engine::Poll() { m_state->RunSystems(&System::Poll); }

void Engine::Settle() {
    m_state->AwaitAnswers();
    m_state->RunSystems(&System::Settle);
}

std::size_t detail::NextSystemId() {
    // Counts on for the whole program, so an id keeps its meaning when one engine follows another.
    static std::size_t count = 0;
    return count++;
}

System* detail::FindSystem(std::size_t id) {
    const auto& byId = TheState().systemsById;
    // An id can lie past the end, because the list grows only as systems are added.
    return id < byId.size() ? byId[id] : nullptr;
}

System& detail::AddSystem(std::size_t id, std::unique_ptr<System> system) {
    Engine::State& state = TheState();
    // Ids may come in any order: adding id 5 first makes six entries, the other five null.
    if (id >= state.systemsById.size()) state.systemsById.resize(id + 1);
    state.systemsById[id] = system.get();
    return *state.systems.emplace_back(std::move(system));
}

float Clock::Delta() { return TheState().delta; }
float Clock::RealDelta() { return TheState().realDelta; }
double Clock::Time() { return TheState().time; }
double Clock::RealTime() { return TheState().realTime; }
UnixTime Clock::Now() { return TheState().date; }
std::uint64_t Clock::FrameCount() { return TheState().frameCount; }
// A negative scale counts as 0, so it cannot turn scaled time back.
void Clock::SetTimeScale(float scale) { TheState().timeScale = std::max(0.f, scale); }
float Clock::TimeScale() { return TheState().timeScale; }

// The standard distributions differ between libraries, so the ranges are cut by hand.
int Random::Range(int min, int max) {
    // An empty or reversed range gives min and draws no number from the generator.
    if (max <= min) return min;
    // Widened before the subtraction, as the span from -2000000000 to 2000000000 does not fit an
    // int. max itself is left out: Range(3, 7) has a span of 4 and gives 3 to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(TheState().generator() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Keeps the top 24 bits, as many as a float holds exactly, so the result can be 0 but stays below
// 1.
float Random::Value() { return static_cast<float>(TheState().generator() >> 40) / (1 << 24); }

}  // namespace wl
