/*
 * Keeps one tree of objects under a nameless root, with lists of components waiting for a refresh,
 * a start or their step and frame calls, and of things doomed to go. Objects and components fill
 * the lists through the first group of methods, and the Run methods work them off.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/world/object.h"
#include "engine/world/routine_scheduler.h"
#include "engine/world/templates.h"

namespace wl {

/// The object tree and the queues that give its components their calls. Internal to the engine's world.
class WorldState {
public:
    WorldState();
    ~WorldState();
    static WorldState& Current();

    Object& Root() { return *m_root; }

    // What objects and components ask for.
    bool IsWiring() const { return m_wiringDepth > 0; }
    void Wire(const std::function<void()>& build);
    Object& Instantiate(const Template& source, const Placement& placement);
    void RefreshWhenWired(Component& component) { m_wired.emplace_back(component); }
    void QueueStart(Component& component) { m_starting.emplace_back(component); }
    void AddToFrameLists(Component& component);
    // Either pointer may be null. Nothing is destroyed here: the entry waits for RunDestruction to
    // find that Clock::Time() has reached the moment of the call plus the delay.
    void Doom(Object* object, Component* component, float delay);

    // The steps of a frame.
    void RunStarts();
    void RunFixedStep();
    void RunFrame();
    void RunLateFrame();
    void RunDestruction();
    void RunSceneLoad();
    void ShutDown();

    RoutineScheduler routines;
    std::map<std::string, Template, std::less<>> templates;
    std::map<std::string, std::function<void()>, std::less<>> scenes;
    std::set<std::string> missingAssets;
    std::string currentScene;
    std::optional<std::string> requestedScene;
    int objectCount = -1;  // The root is not counted.

private:
    using ComponentList = std::vector<Ref<Component>>;

    // A target that dies earlier by another way leaves its reference empty, and RunDestruction
    // then drops the entry.
    struct Doomed {
        Ref<Object> object;
        Ref<Component> component;
        double dueTime;
    };

    static void RunEach(ComponentList& list, void (Component::*call)(), unsigned char idleFlag);
    static void DestroyNow(const std::vector<Ref<Object>>& objects);

    std::unique_ptr<Object> m_root;
    int m_wiringDepth = 0;
    ComponentList m_wired;
    ComponentList m_starting;
    // A component enters all three lists together but leaves each on its own, once it is gone or
    // flagged idle for that call.
    ComponentList m_fixedStep;
    ComponentList m_frame;
    ComponentList m_lateFrame;
    std::vector<Doomed> m_doomed;
};

}  // namespace wl
