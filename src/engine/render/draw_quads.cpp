/*
 * Clips flat quads and gathers them into batches by texture while keeping what lies over what.
 * `Draw` resets the batches and the grid, `Add` clips each quad in turn and splits it into
 * triangles, and `BatchFor` asks the grid for the earliest batch that it may join. The batches
 * reach the list at the end, in the order they were opened, which matters because overlays skip
 * the depth test.
 */
#include "engine/render/draw_quads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace wl {
namespace {

/// The least and the greatest corner.
std::pair<Vec2, Vec2> BoundsOf(const Quad& quad) {
    std::pair<Vec2, Vec2> bounds{quad.corners[0].position, quad.corners[0].position};
    for (const Quad::Corner& corner : quad.corners) {
        bounds = {glm::min(bounds.first, corner.position), glm::max(bounds.second, corner.position)};
    }
    return bounds;
}

}  // namespace

void QuadBatcher::Cut(int axis, float limit, float side) {
    const auto depth = [&](const Quad::Corner& corner) { return (corner.position[axis] - limit) * side; };
    if (std::all_of(m_outline.begin(), m_outline.end(),
                    [&](const auto& corner) { return depth(corner) >= 0; }))
        return;

    m_cut.clear();
    for (std::size_t i = 0; i < m_outline.size(); ++i) {
        const Quad::Corner& from = m_outline[i];
        const Quad::Corner& to = m_outline[(i + 1) % m_outline.size()];
        if (depth(from) >= 0) m_cut.push_back(from);
        // Strictly less, so a corner right on the limit is kept once and not doubled. With limit
        // 10 and side -1, corners at 8 and 12 have depths 2 and -2, and the new corner lies at
        // share 0.5.
        if (depth(from) * depth(to) < 0) {
            const float share = depth(from) / (depth(from) - depth(to));
            m_cut.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share),
                             Lerp(from.color, to.color, share)});
        }
    }
    std::swap(m_outline, m_cut);
}

void QuadBatcher::Draw(DrawList& list, const View& view, const std::vector<Quad>& quads) {
    m_depth = view.position.z + (view.lens.nearPlane + view.lens.farPlane) / 2;
    const Vec2 half = view.lens.HalfExtent(view.aspect, 0);
    m_view = {Vec2(view.position) - half, Vec2(view.position) + half};
    for (std::size_t i = 0; i < m_batchCount; ++i) m_batches[i].vertices.clear();
    m_batchCount = 0;
    // 0 also stands for a cell where nothing was drawn; both let the search start at the first
    // batch.
    for (auto& row : m_lastBatch) row.fill(0);

    for (const Quad& quad : quads) Add(quad);
    for (std::size_t i = 0; i < m_batchCount; ++i) {
        const Batch& batch = m_batches[i];
        list.Vertices().insert(list.Vertices().end(), batch.vertices.begin(), batch.vertices.end());
        list.Commit(batch.texture ? batch.texture->shared_from_this() : nullptr, Layering::Overlay);
    }
}

void QuadBatcher::Add(const Quad& quad) {
    const auto [wholeMin, wholeMax] = BoundsOf(quad);
    const Bounds shown{glm::max(wholeMin, glm::max(quad.clipMin, m_view.min)),
                       glm::min(wholeMax, glm::min(quad.clipMax, m_view.max))};
    // Written as a negation so that bounds that are not numbers are turned away too.
    if (!(shown.min.x < shown.max.x && shown.min.y < shown.max.y)) return;

    m_outline.assign(quad.corners.begin(), quad.corners.end());
    // A turned quad can miss its clip rectangle though their bounds meet. The outline is then
    // empty and the loop below adds nothing.
    for (int axis = 0; axis < 2; ++axis) {
        Cut(axis, quad.clipMin[axis], 1);
        Cut(axis, quad.clipMax[axis], -1);
    }
    std::vector<DrawList::Vertex>& vertices = BatchFor(quad.texture, shown).vertices;
    // A fan from the first corner, which needs a convex outline; straight cuts keep it so. Five
    // corners give three triangles.
    for (std::size_t last = 2; last < m_outline.size(); ++last) {
        for (const Quad::Corner& corner : {m_outline[0], m_outline[last - 1], m_outline[last]}) {
            vertices.push_back({{corner.position, m_depth}, corner.uv, ToPixel(corner.color, quad.additive)});
        }
    }
}

glm::ivec2 QuadBatcher::CellOf(Vec2 point) const {
    // The view's far edge would fall in cell 96, so it is clamped to 95.
    return glm::clamp(glm::ivec2((point - m_view.min) / (m_view.max - m_view.min) * Vec2(kCells)), 0,
                      kCells - 1);
}

// Starts at the highest batch noted under the quad, since joining an earlier one would put it
// beneath what is drawn there. After textures A and B, another A joins batch 0 if it shares no
// cell with B, and otherwise opens batch 2. The reference holds until the next call, which may
// grow `m_batches`.
QuadBatcher::Batch& QuadBatcher::BatchFor(Texture* texture, const Bounds& bounds) {
    const glm::ivec2 first = CellOf(bounds.min);
    const glm::ivec2 last = CellOf(bounds.max);
    std::size_t batch = 0;
    for (int row = first.y; row <= last.y; ++row) {
        const auto cells = m_lastBatch[row].begin();
        batch = std::max<std::size_t>(batch, *std::max_element(cells + first.x, cells + last.x + 1));
    }
    while (batch < m_batchCount && m_batches[batch].texture != texture) ++batch;
    if (batch == m_batchCount) {
        if (m_batchCount == m_batches.size()) m_batches.emplace_back();
        m_batches[m_batchCount++].texture = texture;
    }

    for (int row = first.y; row <= last.y; ++row) {
        const auto cells = m_lastBatch[row].begin();
        std::fill(cells + first.x, cells + last.x + 1, batch);
    }
    return m_batches[batch];
}

}  // namespace wl
