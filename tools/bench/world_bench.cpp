#include <benchmark/benchmark.h>

#include "base/files.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "engine/world/engine.h"
#include "engine/world/world.h"

namespace wl {
namespace {

class Ticker : public Component {
    void OnStart() override { StartRoutine(CoTick()); }
    void OnFrame() override { Obj().SetPosition(Obj().Position() + kForward); }

    static Routine CoTick() {
        while (true) co_await Seconds(0.1f);
    }
};

/// The engine's own cost of a frame: a thousand components, each moving and running a routine.
void FrameOfAThousandComponents(benchmark::State& state) {
    const TempFolder profile;
    Engine engine({.dataFolder = profile.Path()});
    for (int i = 0; i < 1000; ++i) World::Create("ticker").Add<Ticker>();
    for (auto _ : state) engine.Step(1.0 / 30);
}
WL_BENCHMARK(FrameOfAThousandComponents)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wl
