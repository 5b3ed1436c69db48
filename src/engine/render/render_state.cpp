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
    std::vector<Camera*> ordered = cameras.Active();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return ordered;
}

GlDevice* RenderState::Device() {
    if (!std::exchange(m_triedDevice, true)) m_device = GlDevice::Create();
    return m_device.get();
}

void Light::OnAttach() { RenderState::Current().lights.Add(*this); }

void Decal::OnAttach() { RenderState::Current().decals.Add(*this); }

void SetQuadSource(Layer layer, QuadSource source) {
    auto& sources = RenderState::Current().quadSources;
    std::erase_if(sources, [&](const auto& entry) { return entry.first == layer; });
    if (source) sources.emplace_back(layer, std::move(source));
}

}  // namespace wl
