#include "engine/render/draw_list.h"

#include <algorithm>

namespace wl {

DrawList::DrawList(const DrawList& other) { *this = other; }

DrawList& DrawList::operator=(const DrawList& other) {
    if (this == &other) return *this;
    // A plain vector's copy takes exactly the size it needs, which a list that grows a little each time
    // would ask for anew on each frame.
    if (m_vertices.capacity() < other.m_vertices.size()) {
        m_vertices.reserve(std::max(other.m_vertices.size(), 2 * m_vertices.capacity()));
    }
    Clear();
    for (const Pass& pass : other.Passes()) {
        BeginPass(pass.worldToClip, pass.background);
        m_passes[m_passCount - 1].batches.assign(pass.batches.begin(), pass.batches.end());
    }
    m_vertices.assign(other.m_vertices.begin(), other.m_vertices.end());
    m_committed = other.m_committed;
    return *this;
}

void DrawList::Clear() {
    m_vertices.clear();
    // The passes keep their batches' storage; their textures are let go.
    for (std::size_t i = 0; i < m_passCount; ++i) m_passes[i].batches.clear();
    m_passCount = 0;
    m_committed = 0;
}

void DrawList::BeginPass(const Mat4& worldToClip, const std::optional<Color>& background) {
    if (m_passCount == m_passes.size()) m_passes.emplace_back();
    Pass& pass = m_passes[m_passCount++];
    pass.worldToClip = worldToClip;
    pass.background = background;
}

void DrawList::Commit(const TexturePtr& texture, Layering layering) {
    if (m_committed == m_vertices.size()) return;
    std::vector<Batch>& batches = m_passes[m_passCount - 1].batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().layering != layering) {
        batches.push_back({texture, layering, m_committed});
    }
    batches.back().end = m_committed = m_vertices.size();
}

int DrawList::DrawCalls() const {
    std::size_t count = 0;
    for (const Pass& pass : Passes()) count += pass.batches.size();
    return static_cast<int>(count);
}

}  // namespace wl
