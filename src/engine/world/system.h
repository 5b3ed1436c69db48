#pragma once

#include <cstddef>
#include <memory>

namespace wl {

/// A part of the engine with state of its own and a place in the frame: physics, widgets, sound, rooms.
/// `GetSystem<T>()` creates it on first use. It lives as long as the engine and outlives every object.
/// The calls are listed in frame order.
class System {
public:
    virtual ~System() = default;

    /// The frame's raw input becomes readable.
    virtual void OnInput() {}
    /// Widgets react to it.
    virtual void OnInteract() {}
    /// Network and web answers are handed to the game.
    virtual void OnDeliver() {}
    virtual void OnFixedStep() {}
    virtual void OnAnimate() {}
    virtual void OnMoveAgents() {}
    /// Everything is where it will be drawn: layout, sound positions, outgoing poses.
    virtual void OnLateFrame() {}

    /// Whether an answer from outside is still due. A virtual clock stands still while one is.
    virtual bool IsAwaitingAnswer() const { return false; }
    /// Serves connections between frames without blocking and without running game code.
    virtual void Poll() {}
    /// Blocks until the other end has accepted all that was sent, and all that it holds has arrived.
    /// Runs no game code.
    virtual void Settle() {}
};

namespace detail {

std::size_t NextSystemId();
System* FindSystem(std::size_t id);
System& AddSystem(std::size_t id, std::unique_ptr<System> system);

}  // namespace detail

template <class T>
T& GetSystem() {
    static const std::size_t id = detail::NextSystemId();
    if (System* existing = detail::FindSystem(id)) return static_cast<T&>(*existing);
    return static_cast<T&>(detail::AddSystem(id, std::make_unique<T>()));
}

}  // namespace wl
