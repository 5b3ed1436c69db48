/*
 * Takes a component through creation, enabling, start, disabling and destruction, and hands its
 * routines and delayed calls to the world's routine store. Refresh is the hub: it compares the
 * present state with the flags and makes the calls that are due, whether the change came from the
 * component or from its object. It only queues the first-frame call, which Start makes later.
 * Handlers declared by name sit in a table that exists only once something has been declared.
 */
#include "engine/world/component.h"

#include <map>

#include "engine/world/log.h"
#include "engine/world/object.h"
#include "engine/world/world_state.h"

namespace wl {

struct Component::Declared {
    std::map<std::string, std::function<void(std::string_view)>, std::less<>> messages;
    std::map<std::string, std::function<Routine()>, std::less<>> routines;
};

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_object) Refresh();
}

// As for objects, asking again once it goes with this frame adds nothing.
void Component::Destroy(float delay) {
    if (m_doomed) return;
    // A delayed request leaves the mark clear, so Destroy(5) followed by Destroy() still goes with
    // this frame.
    m_doomed = delay <= 0;
    WorldState::Current().Doom(nullptr, this, delay);
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (!Obj().IsActive() || m_destroyed) return {};
    // Lets the stop calls skip the search for a component that has started nothing.
    m_hadRoutines = true;
    return WorldState::Current().routines.Start(*this, std::string(name), std::move(routine));
}

RoutineHandle Component::StartRoutine(std::string_view name) {
    if (m_declared) {
        const auto found = m_declared->routines.find(name);
        if (found != m_declared->routines.end()) return StartRoutine(name, found->second());
    }
    Log::Error("\"{}\" has no routine named \"{}\"", Obj().Name(), name);
    return {};
}

void Component::StopRoutine(std::string_view name) {
    // Routines started without a name are filed under the empty one, so an empty name must not
    // reach the search and stop them.
    if (m_hadRoutines && !name.empty()) WorldState::Current().routines.Stop(*this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hadRoutines, false)) WorldState::Current().routines.Stop(*this);
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    WorldState::Current().routines.CallAfter(*this, seconds, std::move(call));
}

void Component::CallAfter(float seconds, std::string_view message) {
    // The text is copied because the caller's may be gone by the time the call comes.
    CallAfter(seconds, [this, name = std::string(message)] {
        if (!Receive(name, {})) Log::Error("\"{}\" has no method named \"{}\"", Obj().Name(), name);
    });
}

void Component::CancelCalls() { WorldState::Current().routines.CancelCalls(*this); }

void Component::DeclareMessage(std::string_view message, std::function<void()> handler) {
    DeclareMessage(message, [handler = std::move(handler)](std::string_view) { handler(); });
}

void Component::DeclareMessage(std::string_view message, std::function<void(std::string_view)> handler) {
    if (!m_declared) m_declared = std::make_unique<Declared>();
    m_declared->messages[std::string(message)] = std::move(handler);
}

void Component::DeclareRoutine(std::string_view name, std::function<Routine()> make) {
    if (!m_declared) m_declared = std::make_unique<Declared>();
    m_declared->routines[std::string(name)] = std::move(make);
}

bool Component::Receive(std::string_view message, std::string_view argument) {
    if (!m_declared) return false;
    const auto found = m_declared->messages.find(message);
    if (found == m_declared->messages.end()) return false;
    // A handler that throws still counts as having received the message, since Guarded logs the
    // failure and returns.
    Guarded([&] { found->second(argument); });
    return true;
}

void Component::Refresh() {
    WorldState& world = WorldState::Current();
    if (!m_created && world.IsWiring()) return world.RefreshWhenWired(*this);

    if (!Obj().IsActive() || m_destroyed) {
        StopAllRoutines();
    } else if (!m_created) {
        // Set before the call, so that a Refresh from inside OnCreate does not create a second
        // time.
        m_created = true;
        Guarded([this] { OnCreate(); });
    }

    // Read again: the creation call may have hidden the object or disabled the component.
    const bool shouldRun = m_created && m_enabled && !m_destroyed && Obj().IsActive();
    if (shouldRun == m_running) return;
    m_running = shouldRun;
    // A component disabled before its start comes is passed over by Start and queued again here
    // when it is next enabled.
    if (m_running && !m_started) world.QueueStart(*this);
    Guarded([this] { m_running ? OnEnable() : OnDisable(); });
}

void Component::Start() {
    // Disabling and enabling again can queue a component twice; the first test lets only one start
    // through.
    if (m_started || !m_running) return;
    m_started = true;
    WorldState::Current().AddToFrameLists(*this);
    Guarded([this] { OnStart(); });
}

void Component::NotifyDestroy() {
    // With the mark set first, Refresh stops the routines and calls OnDisable on a running
    // component, so that OnDisable comes ahead of OnDestroy.
    if (std::exchange(m_destroyed, true)) return;
    Refresh();
    if (m_created) Guarded([this] { OnDestroy(); });
}

}  // namespace wl
