#pragma once

#include <array>
#include <vector>

#include "engine/render/quads.h"
#include "engine/ui/ui_rect.h"

namespace wl {

/// A flat pose: where a widget's own origin and axes lie in the world.
struct UiFrame {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 ToWorld(const Vec2& point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright rectangle around a box of this frame.
    UiRect Bounds(const UiRect& box) const;
};

/// A part of a texture.
struct TextureRegion {
    Texture* texture = nullptr;  ///< Null for plain colour.
    UiRect uv{{0, 0}, {1, 1}};

    /// (0, 0) is the region's bottom left, as in a widget, although textures run from the top down.
    Vec2 At(const Vec2& share) const { return uv.At({share.x, 1 - share.y}); }
};

/// Turns what one widget paints in its own space into the renderer's quads.
class UiPainter {
public:
    UiPainter(std::vector<Quad>& quads, const UiFrame& frame, const UiRect& clip, const Color& tint)
        : m_quads(quads), m_frame(frame), m_clip(clip), m_tint(tint) {}

    /// How many of the window's pixels one of the widget's units covers.
    float PixelScale() const;
    /// The nearest point of the widget that lies on a corner of the window's pixels.
    Vec2 SnapToPixels(const Vec2& point) const;

    /// Holds for all that is painted afterward.
    void Tint(const Color& color) { m_tint *= color; }

    /// `shares` is the part of the region to show.
    void Rect(const UiRect& box, const TextureRegion& region, const UiRect& shares = {{0, 0}, {1, 1}});
    /// A convex piece of the box and the region alike, its corners given as shares of both.
    void Piece(const UiRect& box, const TextureRegion& region, const std::array<Vec2, 4>& shares);

private:
    std::vector<Quad>& m_quads;
    UiFrame m_frame;
    UiRect m_clip;
    Color m_tint;
};

}  // namespace wl
