/*
 * Turns the scene into a `DrawList` and hands it to the GL device. `ListFrame` takes the cameras
 * by depth, and for each one `DrawCamera` adds the quads, then the sorted meshes with decals
 * between their stages, then the particles. The working buffers sit in the shared `FrameStorage`
 * and are refilled for each camera, so nothing in them outlasts a pass. Drawing to the window,
 * offscreen or to an image refills `lastFrame`, which `DrawCalls` then reads.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <tuple>

#include "base/files.h"
#include "engine/render/draw_meshes.h"
#include "engine/render/draw_quads.h"
#include "engine/render/draw_stamps.h"
#include "engine/render/gl_device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_state.h"
#include "engine/render/screen.h"

namespace wl {
namespace {

/// The stages in which a camera draws its meshes; decals go between the last two.
enum class Stage { Opaque, UnderDecals, OverDecals };

using QueuedMesh = FrameStorage::QueuedMesh;

Stage StageOf(const QueuedMesh& queued) {
    if (IsOpaque(queued.material)) return Stage::Opaque;
    return queued.material.order < 0 ? Stage::UnderDecals : Stage::OverDecals;
}

/// Opaque meshes need no order, so they keep the one they were made in, plain ones first. The place in
/// the queue ends every key, so that a plain sort keeps the made order among equals.
std::tuple<Stage, int, float, std::size_t> SortKey(const QueuedMesh& queued) {
    // An untextured mesh gives 0 here and a textured one 1, which puts the plain ones first.
    if (IsOpaque(queued.material))
        return {Stage::Opaque, queued.material.texture != nullptr, 0, queued.order};
    // The lower `order` goes first, then the farther mesh: distances 5 and 2 become -5 and -2, so
    // the one at 5 is drawn before the nearer one blends over it.
    return {StageOf(queued), queued.material.order, -queued.distance, queued.order};
}

View ViewOf(const Camera& camera, FrameStorage& storage) {
    View view{camera.Obj().Position(), camera.Obj().Rotation(), camera.lens, Screen::Aspect()};
    RenderState::Current().lights.Active(storage.lights);
    // Only the first active light counts. With none, the view keeps its default light and a sun
    // direction that turns with the camera.
    if (!storage.lights.empty()) {
        view.light = *storage.lights.front();
        view.toSun = -storage.lights.front()->Obj().Forward();
    }
    return view;
}

void QueueMeshes(const View& view, LayerMask layers, FrameStorage& storage) {
    std::vector<QueuedMesh>& queue = storage.queue;
    queue.clear();
    RenderState::Current().renderers.Active(storage.renderers, layers);
    for (const MeshRenderer* renderer : storage.renderers) {
        if (!renderer->GetMesh()) continue;
        // A renderer without a reach cannot be tested, so it is queued wherever it stands.
        if (renderer->Reach() && !view.MaySee(renderer->Obj().Position(), *renderer->Reach())) continue;
        queue.push_back(
            {renderer, renderer->Appearance(), view.DistanceTo(renderer->Obj().Position()), queue.size()});
    }
    std::sort(queue.begin(), queue.end(),
              [](const auto& a, const auto& b) { return SortKey(a) < SortKey(b); });
}

void DrawStage(DrawList& list, const View& view, FrameStorage& storage, Stage stage) {
    for (const QueuedMesh& queued : storage.queue) {
        // The queue is walked once per stage and keeps its sorted order within it. `points` is
        // refilled for each mesh, so nothing may hold on to it after `DrawMesh`.
        if (StageOf(queued) != stage) continue;
        queued.renderer->WorldPoints(storage.points, storage.poses);
        DrawMesh(list, view, *queued.renderer->GetMesh(), storage.points, queued.material);
    }
}

void DrawCamera(DrawList& list, const Camera& camera, FrameStorage& storage) {
    const RenderState& state = RenderState::Current();
    const View view = ViewOf(camera, storage);
    list.BeginPass(view.WorldToClip(), camera.background);

    // Sources only append, so without this the previous camera's quads would be drawn again.
    storage.quads.clear();
    for (const auto& [layer, source] : state.quadSources) {
        if (camera.layers.Has(layer)) source(storage.quads);
    }
    storage.quadBatcher.Draw(list, view, storage.quads);

    // The queue must be filled before any stage is drawn. Transparent meshes with a negative
    // `order` end up beneath the decals, the others on top.
    QueueMeshes(view, camera.layers, storage);
    DrawStage(list, view, storage, Stage::Opaque);
    DrawStage(list, view, storage, Stage::UnderDecals);
    state.decals.Active(storage.decals, camera.layers);
    DrawDecals(list, storage.decals);
    DrawStage(list, view, storage, Stage::OverDecals);
    state.emitters.Active(storage.emitters, camera.layers);
    DrawParticles(list, view, storage.emitters, storage.emitterOrder);
}

const DrawList& ListFrame(DrawList& list) {
    list.Clear();
    RenderState& state = RenderState::Current();
    FrameStorage& storage = state.frameStorage;
    state.CamerasInOrder(storage.cameras);
    // With no camera, or a first one without a background, an extra pass supplies black beneath
    // everything else.
    if (storage.cameras.empty() || !storage.cameras.front()->background) list.BeginPass(Mat4(1), kBlack);
    for (const Camera* camera : storage.cameras) DrawCamera(list, *camera, storage);
    return list;
}

}  // namespace

PixelArea Renderer::DrawToWindow(bool always, bool keeps) {
    RenderState& state = RenderState::Current();
    GlDevice* device = state.Device();
    // Returning before `ListFrame` leaves `lastFrame` as it was.
    if (!device) return {};
    return device->DrawToWindow(ListFrame(state.lastFrame), state.screenSize, always, keeps);
}

bool Renderer::DrawOffscreen() {
    RenderState& state = RenderState::Current();
    GlDevice* device = state.Device();
    if (device) device->DrawOffscreen(ListFrame(state.lastFrame), state.screenSize);
    return device != nullptr;
}

std::optional<Image> Renderer::Capture() {
    RenderState& state = RenderState::Current();
    GlDevice* device = state.Device();
    if (!device) return std::nullopt;
    return device->DrawToImage(ListFrame(state.lastFrame), state.screenSize);
}

bool Renderer::SavePng(const std::string& path) {
    const std::optional<Image> picture = Capture();
    return picture && WriteFileAtomically(path, EncodePng(*picture));
}

int Renderer::DrawCalls() { return RenderState::Current().lastFrame.DrawCalls(); }

int Renderer::VertexStoresMade() {
    // Asking for the count can itself create the device, since `Device` makes it on first use.
    const GlDevice* device = RenderState::Current().Device();
    return device ? device->VertexStoresMade() : 0;
}

Drawing Renderer::LastDrawing() {
    const GlDevice* device = RenderState::Current().Device();
    return device ? device->LastDrawing() : Drawing{};
}

int Renderer::CountDrawCalls() {
    // A list of its own keeps `lastFrame`, and so `DrawCalls`, unchanged; the shared
    // `FrameStorage` is still overwritten.
    DrawList list;
    return ListFrame(list).DrawCalls();
}

}  // namespace wl
