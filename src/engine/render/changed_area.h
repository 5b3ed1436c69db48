#pragma once

#include <functional>
#include <vector>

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

/// Gives rectangles of texels of a texture, counted from its top left, that hold every texel from `begin` to
/// `end` that is not blank (0 in every channel), as it is sampled there: none where all are blank. False
/// when that is not known.
using VisibleTexels = std::function<bool(const Texture& texture, glm::ivec2 begin, glm::ivec2 end,
                                         std::vector<PixelArea>& parts)>;

/// Where a picture of `after` can differ from one of `before` at the same size, when the textures are
/// the same and unchanged: around the triangles that moved or changed, as they were and as they are.
/// The whole picture when the lists differ in more than their vertices. Internal to the engine's drawing.
PixelArea ChangedArea(const DrawList& before, const DrawList& after, glm::ivec2 size);
/// The same, where a blended triangle whose texture is blank in places, such as a turning disc of rays,
/// counts only where its texture is `visible`; `room` is room to work in.
PixelArea ChangedArea(const DrawList& before, const DrawList& after, glm::ivec2 size,
                      const VisibleTexels& visible, std::vector<PixelArea>& room);

/// How many of the first vertices of `after` are drawn as in `before`, whole triangles: all of them for the
/// same list. Only the last pass may differ in its shape, and only after those vertices; otherwise none.
std::size_t SameVerticesAhead(const DrawList& before, const DrawList& after);
/// The same from the end: how many of the last vertices are drawn as in `before`.
std::size_t SameVerticesBehind(const DrawList& before, const DrawList& after);

/// Whether a texture is wholly opaque over its texels from `begin` to `end`, counted from its top left, as it
/// is sampled there: these may lie beyond its edges.
using OpaqueTexels = std::function<bool(const Texture& texture, glm::ivec2 begin, glm::ivec2 end)>;

/// Gives the pixels that upright, opaque rectangles in overlay layering from vertex `from` on wholly cover,
/// such as the body of a popup: nothing drawn before them shows there.
void FindCovers(const DrawList& list, std::size_t from, glm::ivec2 size, const OpaqueTexels& opaque,
                std::vector<PixelArea>& covers);

/// Gives `area` less `holes`, as rectangles that do not overlap; `cut` is room to work in.
void Subtract(const PixelArea& area, const std::vector<PixelArea>& holes, std::vector<PixelArea>& pieces,
              std::vector<PixelArea>& cut);

}  // namespace wl
