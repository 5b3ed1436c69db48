#include "engine/render/draw_list.h"

namespace wl {

void DrawList::Clear() {
    m_vertices.clear();
    m_passes.clear();
    m_committed = 0;
}

void DrawList::BeginPass(const Mat4& worldToClip, const std::optional<Color>& background) {
    m_passes.push_back({worldToClip, background});
}

void DrawList::Commit(const TexturePtr& texture, Layering layering) {
    if (m_committed == m_vertices.size()) return;
    std::vector<Batch>& batches = m_passes.back().batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().layering != layering) {
        batches.push_back({texture, layering, m_committed});
    }
    batches.back().end = m_committed = m_vertices.size();
}

int DrawList::DrawCalls() const {
    std::size_t count = 0;
    for (const Pass& pass : m_passes) count += pass.batches.size();
    return static_cast<int>(count);
}

}  // namespace wl
