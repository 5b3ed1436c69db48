#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/ref.h"
#include "engine/world/routine.h"

namespace wl {

class Component;

/// One started routine, with the chain of children that it is waiting in.
struct detail::RoutineRun {
    Routine root;
    Routine::Frame innermost;
    Ref<Component> owner;
    std::string name;

    Wait::Kind waitingFor = Wait::Kind::RealTime;
    double dueTime = 0;
    std::uint64_t waitFrame = 0;
    RoutineHandle awaited;

    bool goOnAtOnce = false;
    bool executing = false;
    bool ended = false;
};

/// Resumes routines and makes delayed calls when they are due. Internal to the engine's world.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, std::string name, Routine routine);
    /// Stops the owner's routines of that name, or all of them for no name.
    void Stop(const Component& owner, std::string_view name = {});

    void CallAfter(Component& owner, float seconds, std::function<void()> call);
    void CancelCalls(const Component& owner);

    void RunTimed();
    void RunEndOfFrame();

private:
    struct DelayedCall {
        Ref<Component> owner;
        double dueTime;
        std::uint64_t frame;
        std::function<void()> call;
    };

    void Resume(detail::RoutineRun& run);
    template <class IsDue>
    void ResumeDue(IsDue isDue);

    std::vector<std::shared_ptr<detail::RoutineRun>> m_runs;
    std::vector<DelayedCall> m_calls;
};

}  // namespace wl
