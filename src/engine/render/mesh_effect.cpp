/*
 * Ties an effect to a model's renderers through references held on both sides. `Bind` lists the
 * effect in each renderer and the renderer here, and `Clear` undoes both; the renderer calls
 * `ApplyTo` on a copy of its material.
 */
#include "engine/render/mesh_effect.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/world/clock.h"
#include "engine/world/object.h"

namespace wl {
namespace {

void EmitFrom(Object& effect, MeshRenderer* surface) {
    for (ParticleEmitter* emitter : effect.GetAllInTree<ParticleEmitter>(Search::IncludeInactive)) {
        emitter->SetSurface(surface);
    }
}

}  // namespace

void MeshEffect::Bind(Object& model) {
    Clear();
    for (MeshRenderer* renderer : model.GetAllInTree<MeshRenderer>()) {
        // An effect may sit below the model it decorates, so its own meshes are skipped.
        if (renderer->GetMaterial().transparency != Transparency::None || renderer->Obj().IsAtOrBelow(Obj()))
            continue;
        renderer->m_effects.emplace_back(this);
        m_bound.emplace_back(renderer);
    }
    if (!m_bound.empty()) EmitFrom(Obj(), m_bound.front());
}

void MeshEffect::Clear() {
    for (MeshRenderer* renderer : m_bound) {
        if (!renderer) continue;
        // Drops references to destroyed effects along with this one.
        std::erase_if(renderer->m_effects,
                      [this](const MeshEffect* other) { return !other || other == this; });
    }
    m_bound.clear();
    EmitFrom(Obj(), nullptr);
}

void MeshEffect::ApplyTo(MaterialDef& material) const {
    // Swings between 0.4 and 1. At a pulse rate of 0 the cosine stays 1, which gives steady full
    // light.
    const auto swell = static_cast<float>(0.7 + 0.3 * std::cos(Clock::Time() * m_def.pulseRate * 2 * kPi));
    material.color *= m_def.tint;
    material.emission += m_def.glow * swell;
    material.rim += m_def.rim * swell;
}

}  // namespace wl
