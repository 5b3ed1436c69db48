/*
 * Gives each rectangle the next free place on a shelf of similar height, or opens a shelf on the
 * first page with enough height left.
 */
#include "base/shelf_packer.h"

namespace wl {

ShelfPacker::Spot ShelfPacker::Place(int width, int height) {
    Shelf& shelf = ShelfFor(width, height);
    const Spot spot = shelf.next;
    shelf.next.x += width;
    return spot;
}

ShelfPacker::Shelf& ShelfPacker::ShelfFor(int width, int height) {
    for (Shelf& shelf : m_shelves) {
        // A shelf 16 high takes heights from 9 to 16; for 8, 16 > 16 fails.
        const bool snug = height <= shelf.height && height * 2 > shelf.height;
        if (snug && shelf.next.x + width <= m_side) return shelf;
    }
    int page = 0;
    while (page < PageCount() && m_usedHeights[page] + height > m_side) ++page;
    if (page == PageCount()) m_usedHeights.push_back(0);

    m_shelves.push_back({.next = {.page = page, .y = m_usedHeights[page]}, .height = height});
    m_usedHeights[page] += height;
    return m_shelves.back();
}

}  // namespace wl
