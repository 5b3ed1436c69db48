#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/world/layer.h"
#include "engine/world/math.h"

namespace wl {

class Texture;

/// A flat piece of a 2D picture, in the world x and y of an orthographic camera that looks along +z.
struct Quad {
    struct Corner {
        Vec2 position;
        Vec2 uv;               ///< (0, 0) is the texture's top left.
        Color color = kWhite;  ///< Multiplies the texture; not itself multiplied by alpha.
    };

    /// An upright rectangle; `uvMin` is the top left of the texture's region.
    static Quad Upright(Vec2 min, Vec2 max, const Color& color = kWhite, Texture* texture = nullptr,
                        Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}) {
        return {.corners = {{{min, {uvMin.x, uvMax.y}, color},
                             {{min.x, max.y}, uvMin, color},
                             {max, {uvMax.x, uvMin.y}, color},
                             {{max.x, min.y}, uvMax, color}}},
                .texture = texture};
    }

    /// Around a convex outline, either way round. Repeat a corner for a triangle.
    std::array<Corner, 4> corners;
    Texture* texture = nullptr;  ///< Null for plain colour. It must live until the frame is drawn.
    /// Only what lies within this rectangle shows. Clipping costs no draw call.
    Vec2 clipMin{-1e9f};
    Vec2 clipMax{1e9f};
    bool additive = false;
};

/// Appends quads from the back to the front. It is asked only when a picture is drawn.
using QuadSource = std::function<void(std::vector<Quad>&)>;

/// Has the camera of that layer draw the source's quads, below the layer's meshes and particles.
/// Quads of different textures may alternate freely.
void SetQuadSource(Layer layer, QuadSource source);

}  // namespace wl
