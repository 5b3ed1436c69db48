#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace wl {

/// How triangles meet what is already drawn.
enum class Layering {
    Solid,       ///< Hidden by nearer solids, and hides what is farther.
    Mask,        ///< Like `Solid`, but leaves no colour.
    SeeThrough,  ///< Hidden by nearer solids, and blended.
    Overlay,     ///< Blended over everything.
};

/// A whole picture as finished triangles, ready for GL. Internal to the engine's drawing.
///
/// It keeps its storage when cleared, and a copy grows it by doubling, so that a list drawn again and
/// again soon asks the heap for nothing.
///
/// Posing, culling and shading are done before this point, once for each face. With faces this few and
/// this flat that is far cheaper than a vertex shader on software GL, and it lets any number of meshes
/// share a draw call.
class DrawList {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };
    /// One draw call.
    struct Batch {
        TexturePtr texture;
        Layering layering;
        std::size_t begin;
        std::size_t end;
    };
    /// One camera's share. It starts with an empty depth buffer.
    struct Pass {
        Mat4 worldToClip;
        std::optional<Color> background;
        std::vector<Batch> batches;
    };

    DrawList() = default;
    DrawList(const DrawList& other);
    DrawList& operator=(const DrawList& other);

    void Clear();
    void BeginPass(const Mat4& worldToClip, const std::optional<Color>& background);

    /// Append triangles here, then say how they are drawn with `Commit`.
    std::vector<Vertex>& Vertices() { return m_vertices; }
    /// Takes the vertices since the last commit; they join the last batch when it is of their kind.
    void Commit(const TexturePtr& texture, Layering layering);

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    std::span<const Pass> Passes() const { return {m_passes.data(), m_passCount}; }
    int DrawCalls() const;

private:
    std::vector<Vertex> m_vertices;
    /// Those from `m_passCount` on are kept for their storage.
    std::vector<Pass> m_passes;
    std::size_t m_passCount = 0;
    std::size_t m_committed = 0;
};

}  // namespace wl
