#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/world/component.h"

namespace wl {

class MeshRenderer;

struct MeshEffectDef {
    Color tint = kWhite;  ///< Multiplies the model's colours.
    Color glow = kBlack;  ///< Added to every face.
    Color rim = kBlack;   ///< Added to faces seen edge-on.
    float pulseRate = 0;  ///< How often a second the added light swells and ebbs.
};

/// Makes an effect follow a model's meshes: they take its overlay, and the effect's particle emitters
/// with the `Surface` volume emit from them. The model's own materials are left untouched.
class MeshEffect : public Component {
public:
    explicit MeshEffect(const MeshEffectDef& def = {}) : m_def(def) {}

    /// Binds to the solid meshes at and below `model`, in place of any earlier ones.
    void Bind(Object& model);
    /// Gives the model its own look back, as destroying the effect also does.
    void Clear();

    void ApplyTo(MaterialDef& material) const;

private:
    MeshEffectDef m_def;
    std::vector<Ref<MeshRenderer>> m_bound;
};

}  // namespace wl
