/*
 * Drives coroutines and delayed calls from two points of the frame. Start runs a routine at once
 * up to its first wait, and each await_suspend notes in the shared RoutineRun what is awaited.
 * RunTimed and RunEndOfFrame then pick the runs that are due and hand them to Resume. Ended runs
 * stay listed until RunEndOfFrame erases them, so raw pointers held during a pass remain valid.
 */
#include "engine/world/routine_scheduler.h"

#include "engine/world/clock.h"
#include "engine/world/component.h"
#include "engine/world/log.h"

namespace wl {
namespace {

using detail::RoutineRun;

// Three frames of 1/30 s must count as the 0.1f that was asked for.
constexpr double kTolerance = 1e-5;

// The frame test is what holds back a wait of 0 seconds, whose due time has already come when it
// is asked for.
bool HasCome(double dueTime, double now, std::uint64_t askedInFrame) {
    return askedInFrame < Clock::FrameCount() && now + kTolerance >= dueTime;
}

// A coroutine frame must not be destroyed while it executes, so a routine that stops itself is
// only flagged here; Resume calls End again once control is back. Clearing the root also destroys
// the children held in its frame.
void End(RoutineRun& run) {
    run.ended = true;
    if (!run.executing) run.root = {};
}

bool WaitedForEnded(const RoutineRun& run) {
    return run.waitingFor == Wait::Kind::OtherRoutine && !run.awaited.IsRunning();
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Set before the report, this keeps Resume from going back to the parent: an exception in a
    // child ends the whole run.
    run->ended = true;
    Guarded([] { throw; });
}

void Routine::await_suspend(Frame parent) const {
    RoutineRun& run = *parent.promise().run;
    // The child shares its parent's run, so whatever it waits for holds up the whole chain.
    m_frame.promise().run = &run;
    m_frame.promise().parent = parent;
    run.innermost = m_frame;
    run.goOnAtOnce = true;
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_run.lock();
    return run && !run->ended;
}

void RoutineHandle::Stop() const {
    if (const auto run = m_run.lock()) End(*run);
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    RoutineRun& run = *waiter.promise().run;
    run.waitingFor = Wait::Kind::OtherRoutine;
    run.awaited = *this;
    run.goOnAtOnce = !IsRunning();
}

void Wait::await_suspend(Routine::Frame waiter) const {
    RoutineRun& run = *waiter.promise().run;
    run.waitingFor = m_kind;
    run.waitFrame = Clock::FrameCount();
    run.dueTime = (m_kind == Kind::ScaledTime ? Clock::Time() : Clock::RealTime()) + m_seconds;
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::string name, Routine routine) {
    if (!routine.m_frame) return {};
    // A copy of the shared pointer, since the routine may start others in Resume and so reallocate
    // m_runs.
    const auto run = m_runs.emplace_back(std::make_shared<RoutineRun>());
    run->innermost = routine.m_frame;
    run->innermost.promise().run = run.get();
    run->root = std::move(routine);
    run->owner = owner;
    run->name = std::move(name);
    Resume(*run);
    return RoutineHandle(run);
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        RoutineRun& run = *m_runs[i];
        if (run.owner == &owner && (name.empty() || run.name == name)) End(run);
    }
}

void RoutineScheduler::CallAfter(Component& owner, float seconds, std::function<void()> call) {
    m_calls.push_back({owner, Clock::Time() + seconds, Clock::FrameCount(), std::move(call)});
}

void RoutineScheduler::CancelCalls(const Component& owner) {
    // Entries are only disowned, not erased, because RunTimed may be walking this list; it sweeps
    // them out at its end.
    for (DelayedCall& delayed : m_calls) {
        if (delayed.owner == &owner) delayed.owner = nullptr;
    }
}

// Steps into children and back out of them in a loop, so that the stop flag is seen between any two.
void RoutineScheduler::Resume(RoutineRun& run) {
    run.executing = true;
    do {
        run.goOnAtOnce = false;
        const Routine::Frame frame = run.innermost;
        frame.resume();
        if (frame.done()) {
            // The final suspend keeps the finished frame alive, so its promise can still be read.
            // Without a parent it was the root, and the run is over.
            run.innermost = frame.promise().parent;
            run.goOnAtOnce = true;
            if (!run.innermost) run.ended = true;
        }
    } while (run.goOnAtOnce && !run.ended);
    run.executing = false;
    if (run.ended) End(run);
}

// Routines started or re-queued during the pass wait for the next one.
template <class IsDue>
void RoutineScheduler::ResumeDue(IsDue isDue) {
    std::vector<RoutineRun*> due;
    for (const auto& run : m_runs) {
        if (!run->ended && isDue(*run)) due.push_back(run.get());
    }
    for (RoutineRun* run : due) {
        // A routine resumed earlier in this pass may have stopped this one.
        if (!run->ended) Resume(*run);
    }
}

void RoutineScheduler::RunTimed() {
    ResumeDue([](const RoutineRun& run) {
        if (run.waitingFor == Wait::Kind::ScaledTime)
            return HasCome(run.dueTime, Clock::Time(), run.waitFrame);
        return run.waitingFor == Wait::Kind::RealTime &&
               HasCome(run.dueTime, Clock::RealTime(), run.waitFrame);
    });
    // Lets routines go on in the same frame in which the one they await ended. If A awaits B and B
    // awaits C, C's end releases B here, but A only in a later pass.
    ResumeDue(WaitedForEnded);

    // Walks by index because a call may add others. Those carry the current frame number and so
    // are not due yet.
    for (std::size_t i = 0; i < m_calls.size(); ++i) {
        if (!m_calls[i].owner || !HasCome(m_calls[i].dueTime, Clock::Time(), m_calls[i].frame)) continue;
        m_calls[i].owner = nullptr;
        // Moved to a local, as the function would otherwise sit in a vector that may reallocate
        // while it runs.
        const auto call = std::move(m_calls[i].call);
        Guarded(call);
    }
    std::erase_if(m_calls, [](const DelayedCall& delayed) { return !delayed.owner; });
}

void RoutineScheduler::RunEndOfFrame() {
    ResumeDue([](const RoutineRun& run) { return run.waitingFor == Wait::Kind::EndOfFrame; });
    ResumeDue(WaitedForEnded);
    std::erase_if(m_runs, [](const auto& run) { return run->ended; });
}

}  // namespace wl
