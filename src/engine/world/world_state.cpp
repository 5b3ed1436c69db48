/*
 * Runs the life of the object tree: wires new objects, starts components, calls them every step
 * and frame, destroys what was doomed and swaps scenes. Components to refresh or start, doomed
 * things and a requested scene wait in members until their turn comes. Whoever works off such a
 * queue first takes the entries out, because the calls it makes may queue more. References turn
 * empty when their target is destroyed, so entries are tested before use. Current() gives other
 * code the running instance.
 */
#include "engine/world/world_state.h"

#include <algorithm>
#include <stdexcept>

#include "engine/world/clock.h"
#include "engine/world/log.h"

namespace wl {
namespace {

WorldState* g_current = nullptr;

}  // namespace

// The pointer is set before the root is made and cleared after the root is freed, so object code
// can call Current() at both ends. It holds one instance, so two must not live at once.
WorldState::WorldState() {
    g_current = this;
    m_root.reset(new Object("", nullptr));
}

WorldState::~WorldState() {
    m_root.reset();
    g_current = nullptr;
}

WorldState& WorldState::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

// Calls can nest, as when a scene builder instantiates a template: the depth goes to 2 and back to
// 1, and the inner call returns. The outermost call reaches 0 and refreshes everything queued, so
// components are refreshed once the whole group is wired.
void WorldState::Wire(const std::function<void()>& build) {
    ++m_wiringDepth;
    Guarded(build);
    if (--m_wiringDepth > 0) return;
    for (const Ref<Component>& component : std::exchange(m_wired, {})) {
        if (component) component->Refresh();
    }
}

Object& WorldState::Instantiate(const Template& source, const Placement& placement) {
    Object& parent = placement.parent ? *placement.parent : Root();
    // A path of a/b/Spark names the object Spark. Without a slash, rfind gives npos, and adding 1
    // wraps to 0, so the whole path becomes the name.
    Object& root = parent.AddChild(source.path.substr(source.path.rfind('/') + 1), placement.position);
    root.SetLocalRotation(placement.rotation);
    root.m_source = &source;
    Wire([&] {
        source.build(root);
        // Still inside Wire, so the caller's changes are in place before the queued refreshes.
        if (placement.prepare) placement.prepare(root);
    });
    return root;
}

void WorldState::AddToFrameLists(Component& component) {
    for (ComponentList* list : {&m_fixedStep, &m_frame, &m_lateFrame}) list->emplace_back(component);
}

void WorldState::Doom(Object* object, Component* component, float delay) {
    if (object == m_root.get()) return Log::Error("The world's root cannot be destroyed");
    m_doomed.push_back({object, component, Clock::Time() + delay});
}

void WorldState::RunStarts() {
    while (!m_starting.empty()) {
        // Start may queue further components; they land in the emptied list and start in the next
        // round of the outer loop.
        for (const Ref<Component>& component : std::exchange(m_starting, {})) {
            if (component) component->Start();
        }
    }
}

void WorldState::RunEach(ComponentList& list, void (Component::*call)(), unsigned char idleFlag) {
    // The count is fixed beforehand and the list read by index, because a call may append
    // components and move the storage. Newcomers get their first call in the next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->m_running) Guarded([&] { (component->*call)(); });
    }
    std::erase_if(list,
                  [&](const Component* component) { return !component || component->m_idle & idleFlag; });
}

void WorldState::RunFixedStep() { RunEach(m_fixedStep, &Component::OnFixedStep, Component::kNoFixedStep); }

void WorldState::RunFrame() { RunEach(m_frame, &Component::OnFrame, Component::kNoFrame); }

void WorldState::RunLateFrame() { RunEach(m_lateFrame, &Component::OnLateFrame, Component::kNoLateFrame); }

// A destruction call may doom more, which then goes in the same frame.
void WorldState::RunDestruction() {
    // The tolerance absorbs rounding: something due 0.000005 after the current time already counts
    // as due.
    const auto isLater = [](const Doomed& doomed) { return doomed.dueTime > Clock::Time() + 1e-5; };
    while (!std::all_of(m_doomed.begin(), m_doomed.end(), isLater)) {
        // Later entries move to the front and due ones to the back, both keeping the order in
        // which they were doomed.
        const auto firstDue = std::stable_partition(m_doomed.begin(), m_doomed.end(), isLater);
        const std::vector<Doomed> due(firstDue, m_doomed.end());
        m_doomed.erase(firstDue, m_doomed.end());

        for (const Doomed& doomed : due) {
            if (doomed.object) DestroyNow({doomed.object});
            if (!doomed.component) continue;
            doomed.component->NotifyDestroy();
            doomed.component->Obj().Remove(*doomed.component);
        }
    }
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.object && !doomed.component; });
}

// Everything hears of its end while everything else can still be reached; only then is memory freed.
void WorldState::DestroyNow(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        object->m_dying = object->m_doomed = true;
        object->UpdateActivity();
    }
    for (const Ref<Object>& object : objects) {
        for (const auto& component : object->GetAllInTree<Component>(Search::IncludeInactive)) {
            // An earlier call may have moved it out of the tree, to safety.
            if (component->Obj().IsAtOrBelow(*object)) component->NotifyDestroy();
        }
    }
    for (const Ref<Object>& object : objects) {
        // An object that went down with an earlier one in the list is already gone.
        if (!object) continue;
        const std::unique_ptr<Object> detached = object->Detach();
        detached->ReleaseTree();
    }
}

void WorldState::RunSceneLoad() {
    if (!requestedScene) return;
    // Clearing the request before anything runs lets a load requested by the new scene's own code
    // stand for the next call.
    const std::string name = *std::exchange(requestedScene, std::nullopt);

    const auto destroyScene = [this] {
        std::vector<Ref<Object>> leaving = Root().Children();
        std::erase_if(leaving, [](const Object* object) { return object->m_persistent; });
        DestroyNow(leaving);
    };
    destroyScene();
    destroyScene();  // What its destruction calls created, such as a parting effect, goes with it.

    currentScene = name;
    Log::BeginScene();
    Wire(scenes.at(name));
    // Starts the new components now instead of leaving them queued after the load.
    RunStarts();
}

// Persistent objects go too. The loop repeats because destruction calls may add new top-level
// objects.
void WorldState::ShutDown() {
    for (const auto& component : Root().GetAllInTree<Component>(Search::IncludeInactive)) {
        if (component->m_created) Guarded([&] { component->OnQuit(); });
    }
    // Under an inactive root, whatever a destruction call creates never comes to life.
    Root().m_active = false;
    while (Root().ChildCount() > 0) DestroyNow(Root().Children());
}

}  // namespace wl
