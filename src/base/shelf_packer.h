#pragma once

#include <vector>

namespace wl {

/// Finds room for rectangles on square pages, side by side on shelves of about their own height.
class ShelfPacker {
public:
    struct Spot {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    explicit ShelfPacker(int pageSide) : m_side(pageSide) {}

    /// Opens a new page when it must. Neither side may exceed a page's.
    Spot Place(int width, int height);
    int PageCount() const { return static_cast<int>(m_usedHeights.size()); }

private:
    struct Shelf {
        Spot next;
        int height = 0;
    };

    Shelf& ShelfFor(int width, int height);

    int m_side;
    std::vector<Shelf> m_shelves;
    std::vector<int> m_usedHeights;
};

}  // namespace wl
