/*
 * Holds what the frame is built from: lights and decals enter their rosters when attached, and
 * `SetQuadSource` keeps a single source per layer.
 */
#include "engine/render/render_state.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/gl_device.h"
#include "engine/render/light.h"

namespace wl {

RenderState::RenderState() = default;
RenderState::~RenderState() = default;

std::vector<Camera*> RenderState::CamerasInOrder() const {
    std::vector<Camera*> ordered;
    CamerasInOrder(ordered);
    return ordered;
}

void RenderState::CamerasInOrder(std::vector<Camera*>& ordered) const {
    cameras.Active(ordered);
    // Insertion keeps cameras of one depth in the order they were made, and needs no room of its own as a
    // stable sort does.
    for (auto next = ordered.begin(); next != ordered.end(); ++next) {
        // Everything before `next` is already sorted. Depths 0, 1, 0 become 0, 0, 1, with the
        // later 0 behind the earlier one.
        std::rotate(std::upper_bound(ordered.begin(), next, *next,
                                     [](Camera* a, Camera* b) { return a->depth < b->depth; }),
                    next, next + 1);
    }
}

GlDevice* RenderState::Device() {
    // The flag is set whether or not creation succeeds, so a failure is not tried again and later
    // calls give null.
    if (!std::exchange(m_triedDevice, true)) m_device = GlDevice::Create();
    return m_device.get();
}

void Light::OnAttach() { RenderState::Current().lights.Add(*this); }

void Decal::OnAttach() { RenderState::Current().decals.Add(*this); }

void SetQuadSource(Layer layer, QuadSource source) {
    auto& sources = RenderState::Current().quadSources;
    // Removing the old entry first means that an empty source simply clears the layer.
    std::erase_if(sources, [&](const auto& entry) { return entry.first == layer; });
    if (source) sources.emplace_back(layer, std::move(source));
}

}  // namespace wl
