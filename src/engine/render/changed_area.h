#pragma once

#include "engine/render/draw_list.h"

namespace wl {

/// A rectangle of pixels in GL's order, from the bottom left; `end` is past its last pixel.
struct PixelArea {
    glm::ivec2 begin{0};
    glm::ivec2 end{0};

    static PixelArea Whole(glm::ivec2 size) { return {{0, 0}, size}; }
    bool IsEmpty() const { return end.x <= begin.x || end.y <= begin.y; }
    bool operator==(const PixelArea&) const = default;
};

/// Where a picture of `after` can differ from one of `before` at the same size, when the textures are
/// the same and unchanged: around the triangles that moved or changed, as they were and as they are.
/// The whole picture when the lists differ in more than their vertices. Internal to the engine's drawing.
PixelArea ChangedArea(const DrawList& before, const DrawList& after, glm::ivec2 size);

}  // namespace wl
