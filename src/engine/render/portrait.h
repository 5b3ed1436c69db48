#pragma once

#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace wl {

struct PortraitDef {
    int width = 256;
    int height = 256;
    float yaw = 32;    ///< Where the viewer stands: 0 is in front of a model that faces +z.
    float pitch = 14;  ///< How far the viewer looks down.
    float zoom = 1;    ///< At 1 the whole model just fits.
    Vec2 shift;        ///< Moves the model in the picture, in halves of its width and height, y up.
    /// With a span, the picture is centred on this point of the model, and is that wide there.
    Vec3 focus;
    float span = 0;
    LightDef light{.intensity = 0.85f};
    Color rim{0.16f, 0.18f, 0.22f, 1};
    Color outline = Hex(0x1a2030);
    float outlineWidth = 2.5f;  ///< In pixels.
};

/// A smooth-edged picture of a plain mesh on a clear ground, drawn when the texture is first shown.
/// Keep it with `SharedTexture`.
TexturePtr MakePortrait(MeshPtr mesh, const PortraitDef& def = {});

}  // namespace wl
