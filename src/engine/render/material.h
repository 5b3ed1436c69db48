#pragma once

#include <string_view>

#include "engine/render/texture.h"
#include "engine/world/math.h"
#include "engine/world/ref.h"

namespace wl {

enum class Transparency {
    None,      ///< Hides what is behind it. Faded by colour or `fade`, it turns see-through as one body.
    Alpha,     ///< See-through face by face, by the alpha of its colours and texture.
    Additive,  ///< Adds light.
};

/// How a mesh's faces are coloured. The names in quotes are the ones that `Material` takes.
struct MaterialDef {
    Color color = kWhite;     ///< "_Color": multiplies the mesh's colours, alpha included.
    Color tint1 = kWhite;     ///< "_ColorTint1": multiplies faces turned away from the sun,
    Color tint2 = kWhite;     ///< "_ColorTint2": and those turned toward it.
    Color ambient = kBlack;   ///< "_AmbientColor": added to every face, for a flash.
    Color emission = kBlack;  ///< "_EmissionColor": added to every face, for a lasting glow.
    Color rim = kBlack;       ///< "_RimColor": added to faces seen edge-on.
    float fade = 0;           ///< "_Fade": from 0, all there, to 1, gone.
    float glow = 0;           ///< "_Glow": from 0, shaded by the light, to 1, unlit.

    TexturePtr texture;  ///< Multiplies the shaded colour.
    Vec2 uvOffset;
    Vec2 uvScroll;  ///< Added to the offset each scaled second.

    Transparency transparency = Transparency::None;
    bool twoSided = false;
    /// See-through meshes are drawn from the lowest order up, and within one from far to near. Those
    /// below 0 lie under the decals.
    int order = 0;
};

/// One renderer's own material. A name that is not listed above logs an error.
class Material : public Referable, public MaterialDef {
public:
    explicit Material(const MaterialDef& def = {}) : MaterialDef(def) {}

    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
};

}  // namespace wl
