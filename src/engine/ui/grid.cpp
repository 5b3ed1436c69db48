/*
 * Lays out the active children in rows of equal cells and remembers the block they fill.
 */
#include "engine/ui/grid.h"

namespace wl {

void Grid::Reposition() {
    std::vector<Ref<Object>> children = Obj().Children();
    std::erase_if(children, [](const Object* child) { return !child->IsActiveSelf() || child->IsDoomed(); });
    const int count = static_cast<int>(children.size());
    // At least 1, since a one-row grid without children would otherwise divide by zero below.
    const int columns = glm::max(m_def.columns > 0 ? m_def.columns : count, 1);
    // Rounds up: 7 children in 3 columns need 9 / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;

    m_block = UiRect::Around(m_def.cell * Vec2(columns, rows), m_def.align);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Counted in cells from the block's corner, with y falling. In 3 columns, child 4 is in
        // row 1 at (1.5, -1.5).
        const Vec2 cell(i % columns + 0.5f, -(row + 0.5f));
        children[i]->SetLocalPosition({m_block.At({0, 1}) + cell * m_def.cell, 0});
    }
}

}  // namespace wl
