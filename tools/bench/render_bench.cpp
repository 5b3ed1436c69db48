/*
 * Times two kinds of drawing without a window: a whole frame of a crowded scene, and the painting
 * of a single portrait. The scene is put together by AddField, AddCreatures and AddWidgets, which
 * add to the current world and therefore need an Engine to exist first. Both benchmarks draw once
 * before their loop, which shows whether GL is there and keeps the cost of the first draw out of
 * the figures.
 */
#include <benchmark/benchmark.h>

#include "base/files.h"
#include "bench/guard.h"
#include "bench/quick_run.h"
#include "content/models/creatures/creatures.h"
#include "content/models/kit/creature.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/quads.h"
#include "engine/render/renderer.h"
#include "engine/world/engine.h"
#include "engine/world/world.h"

namespace wl {
namespace {

void AddField() {
    Object& camera = World::Create("Camera", {-12, 17, 0});
    camera.SetRotation(LookRotation(kUp - camera.Position()));
    camera.Add<Camera>(CameraDef{.background = kBlack});
    // The surface is 1 at every point, the same y at which AddCreatures places its creatures.
    AddShape(World::Create("Ground"), "Ground", [] {
        return Terrain(
                   {-10, -20}, {14, 20}, {24, 40}, [](Vec2) { return 1; }, Hex(0x79b851))
            .Mottled();
    });
}

void AddCreatures(bool sparkling) {
    // Six rows of ten, 1.8 apart: creature 37 is in row 3, at x = 0.9 and z = 4.6.
    for (int i = 0; i < 60; ++i) {
        const int row = i / 10;
        Object& creature = World::Create("Creature", Vec3(row * 1.8f - 4.5f, 1, i % 10 * 1.8f - 8));
        creature.SetRotation(YawRotation(i * 47.f));
        AddCreature(creature, kSunBear, i % 2 == 0 ? ETeam::Red : ETeam::Blue);
        creature.Get<Animator>()->SetBool("IsMove", true);
        if (!sparkling) continue;
        // Sixty emitters at a rate of 20 add up to 1200. As 20 is even, a given stamp always comes
        // with the same blending, which makes 20 different pairs.
        creature.Add<ParticleEmitter>(ParticleDef{.stamp = static_cast<Stamp>(i % 20),
                                                  .additive = i % 2 == 0,
                                                  .rate = 20,
                                                  .loop = true,
                                                  .spread = 60,
                                                  .speed = 2});
    }
}

/// A hundred little cards, each a frame, a picture and a caption from different textures.
void AddWidgets() {
    World::Create("UI Camera")
        .Add<Camera>(CameraDef{.lens = {.orthographic = true, .orthographicSize = 540, .nearPlane = -1},
                               .layers = {"UI"},
                               .depth = 1});
    const auto page = [](const Color& color) { return Texture::Create(Image(256, 256, ToPixel(color))); };
    // The lambda holds on to the three textures, because the quads carry bare pointers to them.
    // Neighbouring quads never share a texture, so drawing them strictly in this order would mean
    // a switch at each one.
    SetQuadSource("UI", [frames = page(Rgb(41, 50, 64)), captions = page(kWhite),
                         portrait = CreaturePortrait(kSunBear)](std::vector<Quad>& quads) {
        for (int i = 0; i < 100; ++i) {
            // Four rows of 25, two at either end of the y axis, all within the camera's 540: card
            // 60 has its corner at (-190, 380).
            const Vec2 corner(i % 25 * 76 - 950, i / 25 % 2 * 80 + (i < 50 ? -535 : 380));
            quads.push_back(Quad::Upright(corner, corner + 72.f, kWhite, frames.get()));
            quads.push_back(Quad::Upright(corner + 6.f, corner + 66.f, kWhite, portrait.get()));
            quads.push_back(Quad::Upright(corner + 4.f, corner + Vec2(68, 18), kWhite, captions.get()));
        }
    });
}

/// A whole frame at 1280 x 720 with 60 walking creatures and 300 UI quads, with and without 1200
/// particles. The budget on software GL is 16 ms and 100 draw calls.
void FrameOfSixtyCreatures(benchmark::State& state) {
    const TempFolder profile;
    Engine engine({.dataFolder = profile.Path()});
    AddField();
    AddCreatures(state.range(0) != 0);
    AddWidgets();
    // One game second without drawing, so that the emitters have particles out before the timing
    // starts.
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 30);
    if (!Renderer::DrawOffscreen()) return state.SkipWithError("no GL");

    for (auto _ : state) engine.Step(1.0 / 30, Renderer::DrawOffscreen);
    state.counters["draw_calls"] = Renderer::DrawCalls();
}
WL_BENCHMARK(FrameOfSixtyCreatures)
    ->ArgName("particles")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// A page of cards paints many of these in the frame in which it first opens.
void PaintingAPortrait(benchmark::State& state) {
    const TempFolder profile;
    const Engine engine({.dataFolder = profile.Path()});
    Rig rig;
    kSunBear.build(rig, ColorsOf(ETeam::Blue));
    // Built once, outside the loop, so that only the painting is timed. Reading the pixels back
    // makes each iteration wait for its finished picture.
    const auto mesh = std::make_shared<Mesh>(rig.Posed({}, 0));
    if (!Renderer::DrawOffscreen()) return state.SkipWithError("no GL");

    for (auto _ : state) MakePortrait(mesh, {.width = kPortraitSize.x, .height = kPortraitSize.y})->Pixels();
}
WL_BENCHMARK(PaintingAPortrait)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wl
