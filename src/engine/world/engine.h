#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/dates.h"
#include "base/version.h"
#include "engine/world/application.h"

namespace wl {

struct EngineDef {
    std::string dataFolder;  ///< Created when missing.
    std::string version = kAppVersion;
    Language language = Language::English;
    std::uint64_t seed = 1;
    UnixTime startDate = 0;  ///< What `Clock::Now` reads before the first frame; 0 asks the system.
    /// The caller steps time at its own pace (a test, the driver), so the network is kept in step with
    /// the frames instead of the other way round.
    bool virtualClock = true;
    /// Off where there is no one to listen.
    bool sound = false;
};

/// Owns the world and every system; one exists at a time, and the engine's free functions act on it.
/// Given the same definition, frame lengths and input, a run repeats exactly.
class Engine {
public:
    explicit Engine(EngineDef def);
    /// Makes the quit calls, destroys every object, then the systems.
    ~Engine();

    static bool IsRunning();
    static Engine& Current();
    const EngineDef& Def() const;

    /// Runs one frame that lasted `realSeconds`, in this order:
    /// input; network and web deliveries; fixed steps with their collision reports; first-frame calls;
    /// per-frame calls; timed routines and delayed calls; animation and its events; agents; late calls
    /// and layout; `draw`; end-of-frame routines; destruction; a requested scene load.
    /// Components also get their first-frame call ahead of the fixed steps and ahead of drawing, so
    /// that nothing collides or shows half set up.
    ///
    /// On a virtual clock it first waits for every answer that is still due from outside.
    void Step(double realSeconds, const std::function<void()>& draw = {});

    /// Loads the scene between frames, without waiting for the end of one.
    void LoadSceneNow(std::string_view name);

    /// Keeps connections alive while no frames run.
    void Poll();
    /// Waits until nothing is under way between this engine and the server; the next frame delivers what
    /// came. Engines that take turns call it before and after each turn, and then their runs repeat.
    void Settle();

    struct State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace wl
