#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"

namespace wl {

struct GridDef {
    Vec2 cell{100, 100};       ///< The step from one child to the next.
    int columns = 1;           ///< 0 puts all children in one row.
    Align align = Align::Top;  ///< The point of the block of cells that lies at the object's position.
};

/// Puts the object's active children in the middles of cells, left to right and then downward. It does so
/// on its first frame and whenever asked.
class Grid : public Component {
public:
    explicit Grid(const GridDef& def = {}) : m_def(def) {}

    /// Children that are about to be destroyed get no cell.
    void Reposition();

    /// The block of cells as last laid out, in the object's own space.
    const UiRect& LocalRect() const { return m_block; }

private:
    void OnStart() override { Reposition(); }

    GridDef m_def;
    UiRect m_block;
};

}  // namespace wl
