#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/world/math.h"

namespace wl {

/// Flat-shaded triangles. Each point belongs to a part, and parts move as rigid bones.
struct Mesh {
    struct Point {
        Vec3 position;  ///< In its part's own space.
        int part = 0;   ///< 0 is the renderer's object; see `MeshRenderer::SetParts` for the others.
    };
    struct Face {
        std::array<std::uint32_t, 3> points;  ///< Clockwise, seen from outside.
        std::array<Color, 3> colors{kWhite, kWhite, kWhite};
        std::array<Vec2, 3> uvs;
        float glow = 0;  ///< From 0, shaded by the light, to 1, always at its full colour.
    };

    void Append(const Mesh& other);

    std::vector<Point> points;
    std::vector<Face> faces;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// The mesh kept under that name for as long as the engine runs; `build` runs the first time.
MeshPtr SharedMesh(std::string_view name, const std::function<Mesh()>& build);

}  // namespace wl
