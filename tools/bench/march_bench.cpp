#include <benchmark/benchmark.h>

#include "base/files.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_area.h"
#include "engine/nav/path_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/world/engine.h"
#include "engine/world/world.h"

namespace wl {
namespace {

constexpr const char* kParts[] = {"Body", "Head", "Tail", "Leg1", "Leg2", "Leg3", "Leg4", "Jaw"};

/// Marches from end to end, naming its destination ten times a second as a unit does.
class Marcher : public Component {
    void OnStart() override { StartRoutine(CoMarch()); }

    Routine CoMarch() {
        Vec3 goal{Obj().Position().x, 1, Obj().Position().z < 0 ? 9 : -9};
        while (true) {
            if (Obj().Position().z * goal.z > 60) goal.z = -goal.z;
            Obj().Get<PathAgent>()->SetDestination(goal);
            co_await Seconds(0.1f);
        }
    }
};

std::shared_ptr<const AnimatorDef> Gait() {
    AnimClip clip = AnimClip::Loop(0.6f).Move("Body", {{0, {}}, {0.3f, {0, 0.1f, 0}}, {0.6f, {}}});
    for (const char* part : kParts)
        clip.Turn(part, {{0, {-30, 0, 0}}, {0.3f, {30, 0, 0}}, {0.6f, {-30, 0, 0}}});
    return std::make_shared<AnimatorDef>(AnimatorDef{.states = {{.name = "Move", .clip = clip}}});
}

/// Returns the wall across the middle.
Object& BuildField() {
    Object& ground = World::Create("ground", {0, 0.5f, 0});
    ground.Add<BoxCollider>(Vec3(14, 1, 24));
    ground.Add<NavSurface>(Vec3(14, 1, 24));
    Object& wall = World::Create("wall", {0, 1, 0});
    wall.Add<NavObstacle>(Vec3(4, 2, 1));
    return wall;
}

/// A crowded battle's movement, animation and triggers. The budget is 1.2 ms a frame.
void FrameOfAHundredMarchingAgents(benchmark::State& state) {
    const TempFolder profile;
    Engine engine({.dataFolder = profile.Path()});
    BuildField();
    const auto gait = Gait();
    for (int i = 0; i < 100; ++i) {
        const int column = i % 10;
        const int row = i / 10;
        Object& unit = World::Create("unit", {column - 4.5f, 1, row * 2 - 9});
        for (const char* part : kParts) unit.AddChild(part);
        unit.Add<CapsuleCollider>(0.3f, 1.f, Vec3(0, 0.5f, 0));
        unit.Add<Body>();
        unit.Add<PathAgent>(0.3f, 2.f);
        unit.Add<Animator>(gait);
        unit.Add<Marcher>();
    }
    for (int i = 0; i < 10; ++i) {
        World::Create("area", {i % 2 * 6 - 3, 1, i * 2 - 9}).Add<SphereCollider>(2.f).m_isTrigger = true;
    }
    for (auto _ : state) engine.Step(1.0 / 30);
}
WL_BENCHMARK(FrameOfAHundredMarchingAgents)->Unit(benchmark::kMillisecond);

/// The frame in which an obstacle comes or goes.
void FrameThatRebuildsThePaths(benchmark::State& state) {
    const TempFolder profile;
    Engine engine({.dataFolder = profile.Path()});
    Object& wall = BuildField();
    World::Create("unit", {0, 1, -9}).Add<PathAgent>();
    for (auto _ : state) {
        wall.SetActive(!wall.IsActive());
        engine.Step(1.0 / 30);
    }
}
WL_BENCHMARK(FrameThatRebuildsThePaths)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wl
