#include "engine/render/draw_quads.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wl {
namespace {

using Outline = std::vector<Quad::Corner>;

struct Bounds {
    Vec2 min;
    Vec2 max;
};

Bounds BoundsOf(const Quad& quad) {
    Bounds bounds{quad.corners[0].position, quad.corners[0].position};
    for (const Quad::Corner& corner : quad.corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

/// Keeps what lies on the `side` (1 or -1) of `limit` along an axis.
void Cut(Outline& outline, int axis, float limit, float side) {
    const auto depth = [&](const Quad::Corner& corner) { return (corner.position[axis] - limit) * side; };
    if (std::all_of(outline.begin(), outline.end(), [&](const auto& corner) { return depth(corner) >= 0; }))
        return;

    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Quad::Corner& from = outline[i];
        const Quad::Corner& to = outline[(i + 1) % outline.size()];
        if (depth(from) >= 0) kept.push_back(from);
        if (depth(from) * depth(to) < 0) {
            const float share = depth(from) / (depth(from) - depth(to));
            kept.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share),
                            Lerp(from.color, to.color, share)});
        }
    }
    outline = std::move(kept);
}

/// Sorts quads into batches, remembering for each cell of a grid over the view the last batch that
/// drew there. Sampling one texture of several in the shader would cost software GL all of them.
class QuadBatcher {
public:
    explicit QuadBatcher(const View& view)
        : m_depth(view.position.z + (view.lens.nearPlane + view.lens.farPlane) / 2) {
        const Vec2 half = view.lens.HalfExtent(view.aspect, 0);
        m_view = {Vec2(view.position) - half, Vec2(view.position) + half};
    }

    void Add(const Quad& quad) {
        const Bounds whole = BoundsOf(quad);
        const Bounds shown{glm::max(whole.min, glm::max(quad.clipMin, m_view.min)),
                           glm::min(whole.max, glm::min(quad.clipMax, m_view.max))};
        if (!(shown.min.x < shown.max.x && shown.min.y < shown.max.y)) return;

        m_outline.assign(quad.corners.begin(), quad.corners.end());
        for (int axis = 0; axis < 2; ++axis) {
            Cut(m_outline, axis, quad.clipMin[axis], 1);
            Cut(m_outline, axis, quad.clipMax[axis], -1);
        }
        std::vector<DrawList::Vertex>& vertices = BatchFor(quad.texture, shown).vertices;
        for (std::size_t last = 2; last < m_outline.size(); ++last) {
            for (const Quad::Corner& corner : {m_outline[0], m_outline[last - 1], m_outline[last]}) {
                vertices.push_back(
                    {{corner.position, m_depth}, corner.uv, ToPixel(corner.color, quad.additive)});
            }
        }
    }

    void CommitTo(DrawList& list) const {
        for (const Batch& batch : m_batches) {
            list.Vertices().insert(list.Vertices().end(), batch.vertices.begin(), batch.vertices.end());
            list.Commit(batch.texture ? batch.texture->shared_from_this() : nullptr, Layering::Overlay);
        }
    }

private:
    static constexpr int kCells = 96;

    struct Batch {
        Texture* texture;
        std::vector<DrawList::Vertex> vertices;
    };

    glm::ivec2 CellOf(Vec2 point) const {
        return glm::clamp(glm::ivec2((point - m_view.min) / (m_view.max - m_view.min) * Vec2(kCells)), 0,
                          kCells - 1);
    }

    Batch& BatchFor(Texture* texture, const Bounds& bounds) {
        const glm::ivec2 first = CellOf(bounds.min);
        const glm::ivec2 last = CellOf(bounds.max);
        std::size_t batch = 0;
        for (int row = first.y; row <= last.y; ++row) {
            const auto cells = m_lastBatch[row].begin();
            batch = std::max<std::size_t>(batch, *std::max_element(cells + first.x, cells + last.x + 1));
        }
        while (batch < m_batches.size() && m_batches[batch].texture != texture) ++batch;
        if (batch == m_batches.size()) m_batches.push_back({texture});

        for (int row = first.y; row <= last.y; ++row) {
            const auto cells = m_lastBatch[row].begin();
            std::fill(cells + first.x, cells + last.x + 1, batch);
        }
        return m_batches[batch];
    }

    float m_depth;
    Bounds m_view;
    Outline m_outline;
    std::vector<Batch> m_batches;
    std::array<std::array<unsigned, kCells>, kCells> m_lastBatch{};
};

}  // namespace

void DrawQuads(DrawList& list, const View& view, const std::vector<Quad>& quads) {
    QuadBatcher batcher(view);
    for (const Quad& quad : quads) batcher.Add(quad);
    batcher.CommitTo(list);
}

}  // namespace wl
