#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace wl {

namespace detail {
struct RoutineRun;
}

/// Work spread over frames: a coroutine that a component starts and owns.
///
///     Routine Door::CoOpen(float delay) {
///         co_await Seconds(delay);
///         co_await CoSwing();  // a child: runs to its end, and stops with its parent
///     }
///     StartRoutine(CoOpen(2));
///
/// Take parameters by value and never make a capturing lambda a routine: both would dangle. g++ 12
/// mishandles temporaries with destructors and `?:` inside `co_await`; name them in a local first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineRun* run = nullptr;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return !m_frame; }
    void await_suspend(Frame parent) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// Names a started routine. `co_await handle` waits until that routine has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next `co_await`.
    void Stop() const;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : m_run(std::move(run)) {}

    std::weak_ptr<detail::RoutineRun> m_run;
};

/// What a routine waits for. Made by the four functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { ScaledTime, RealTime, EndOfFrame, OtherRoutine };

    Wait(Kind kind, float seconds) : m_kind(kind), m_seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    Kind m_kind;
    float m_seconds;
};

/// Timed waits end in the first later frame by which the time has passed.
inline Wait Seconds(float seconds) { return {Wait::Kind::ScaledTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
/// After this frame is drawn; when already there, after the next one.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

}  // namespace wl
