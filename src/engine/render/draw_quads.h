#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/quads.h"
#include "engine/render/view.h"

namespace wl {

/// Clips quads and adds them in as few batches as give the same picture: a quad joins an earlier batch of
/// its texture whenever nothing drawn since lies under it, which a grid over the view tells. Sampling one
/// texture of several in the shader would cost software GL all of them. It keeps its storage from one
/// picture to the next.
class QuadBatcher {
public:
    void Draw(DrawList& list, const View& view, const std::vector<Quad>& quads);

private:
    static constexpr int kCells = 96;
    using Outline = std::vector<Quad::Corner>;

    struct Bounds {
        Vec2 min;
        Vec2 max;
    };
    struct Batch {
        Texture* texture;
        std::vector<DrawList::Vertex> vertices;
    };

    void Add(const Quad& quad);
    /// Keeps what lies on the `side` (1 or -1) of `limit` along an axis.
    void Cut(int axis, float limit, float side);
    glm::ivec2 CellOf(Vec2 point) const;
    Batch& BatchFor(Texture* texture, const Bounds& bounds);

    float m_depth = 0;
    Bounds m_view;
    Outline m_outline;
    Outline m_cut;
    /// Those from `m_batchCount` on are kept for their storage.
    std::vector<Batch> m_batches;
    std::size_t m_batchCount = 0;
    /// For each cell of a grid over the view, the last batch that drew there.
    std::array<std::array<unsigned, kCells>, kCells> m_lastBatch{};
};

}  // namespace wl
