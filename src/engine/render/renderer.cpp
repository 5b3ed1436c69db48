#include "engine/render/renderer.h"

#include <algorithm>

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

struct QueuedMesh {
    const MeshRenderer* renderer;
    MaterialDef material;
    float distance;

    Stage GetStage() const {
        if (IsOpaque(material)) return Stage::Opaque;
        return material.order < 0 ? Stage::UnderDecals : Stage::OverDecals;
    }

    /// Opaque meshes need no order, so they keep the one they were made in, plain ones first.
    std::tuple<Stage, int, float> SortKey() const {
        if (IsOpaque(material)) return {Stage::Opaque, material.texture != nullptr, 0};
        return {GetStage(), material.order, -distance};
    }
};

View ViewOf(const Camera& camera) {
    View view{camera.Obj().Position(), camera.Obj().Rotation(), camera.lens, Screen::Aspect()};
    if (const std::vector<Light*> lights = RenderState::Current().lights.Active(); !lights.empty()) {
        view.light = *lights.front();
        view.toSun = -lights.front()->Obj().Forward();
    }
    return view;
}

std::vector<QueuedMesh> QueueMeshes(const View& view, LayerMask layers) {
    std::vector<QueuedMesh> queue;
    for (const MeshRenderer* renderer : RenderState::Current().renderers.Active(layers)) {
        if (!renderer->GetMesh()) continue;
        if (renderer->Reach() && !view.MaySee(renderer->Obj().Position(), *renderer->Reach())) continue;
        queue.push_back({renderer, renderer->Appearance(), view.DistanceTo(renderer->Obj().Position())});
    }
    std::stable_sort(queue.begin(), queue.end(),
                     [](const auto& a, const auto& b) { return a.SortKey() < b.SortKey(); });
    return queue;
}

void DrawStage(DrawList& list, const View& view, const std::vector<QueuedMesh>& queue, Stage stage) {
    std::vector<Vec3> points;
    for (const QueuedMesh& queued : queue) {
        if (queued.GetStage() != stage) continue;
        queued.renderer->WorldPoints(points);
        DrawMesh(list, view, *queued.renderer->GetMesh(), points, queued.material);
    }
}

void DrawCamera(DrawList& list, const Camera& camera) {
    const RenderState& state = RenderState::Current();
    const View view = ViewOf(camera);
    list.BeginPass(view.WorldToClip(), camera.background);

    std::vector<Quad> quads;
    for (const auto& [layer, source] : state.quadSources) {
        if (camera.layers.Has(layer)) source(quads);
    }
    DrawQuads(list, view, quads);

    const std::vector<QueuedMesh> queue = QueueMeshes(view, camera.layers);
    DrawStage(list, view, queue, Stage::Opaque);
    DrawStage(list, view, queue, Stage::UnderDecals);
    DrawDecals(list, state.decals.Active(camera.layers));
    DrawStage(list, view, queue, Stage::OverDecals);
    DrawParticles(list, view, state.emitters.Active(camera.layers));
}

const DrawList& ListFrame(DrawList& list) {
    list.Clear();
    const std::vector<Camera*> cameras = RenderState::Current().CamerasInOrder();
    if (cameras.empty() || !cameras.front()->background) list.BeginPass(Mat4(1), kBlack);
    for (const Camera* camera : cameras) DrawCamera(list, *camera);
    return list;
}

}  // namespace

bool Renderer::DrawToWindow(bool always) {
    RenderState& state = RenderState::Current();
    GlDevice* device = state.Device();
    return device && device->DrawToWindow(ListFrame(state.lastFrame), state.screenSize, always);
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

int Renderer::CountDrawCalls() {
    DrawList list;
    return ListFrame(list).DrawCalls();
}

}  // namespace wl
