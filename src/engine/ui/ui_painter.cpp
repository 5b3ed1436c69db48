/*
 * Carries a widget's boxes through its frame into the world and appends them as quads that share
 * the painter's clip and tint. Rect only picks the texture part, then leaves the corners to Piece.
 */
#include "engine/ui/ui_painter.h"

#include "engine/ui/ui.h"

namespace wl {

UiRect UiFrame::Bounds(const UiRect& box) const {
    const Vec2 center = ToWorld(box.Center());
    // Absolute axes add up to half the extent at any rotation: a 4 by 2 box turned a quarter
    // reaches (1, 2) from its centre.
    const Vec2 reach = (glm::abs(xAxis) * box.Size().x + glm::abs(yAxis) * box.Size().y) / 2.f;
    return {center - reach, center + reach};
}

float UiPainter::PixelScale() const {
    return glm::max(glm::length(m_frame.xAxis), glm::length(m_frame.yAxis)) * Ui::PixelsPerUnit();
}

Vec2 UiPainter::SnapToPixels(const Vec2& point) const {
    const Vec2 scale{m_frame.xAxis.x, m_frame.yAxis.y};
    // A turned or flattened frame leaves the point as it is; this also keeps the division by scale
    // below from dividing by zero.
    const bool upright = m_frame.xAxis.y == 0 && m_frame.yAxis.x == 0 && scale.x != 0 && scale.y != 0;
    if (!upright) return point;
    const Vec2 world = m_frame.ToWorld(point);
    return point + (Ui::FromPixels(glm::round(Ui::ToPixels(world))) - world) / scale;
}

void UiPainter::Rect(const UiRect& box, const TextureRegion& region, const UiRect& shares) {
    if (box.IsEmpty()) return;
    // At flips the vertical share, so the top left yields the smaller texture coordinates and the
    // new region keeps its min before its max.
    const Vec2 topLeft = region.At(shares.At({0, 1}));
    const Vec2 bottomRight = region.At(shares.At({1, 0}));
    Piece(box, {region.texture, {topLeft, bottomRight}}, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}});
}

void UiPainter::Piece(const UiRect& box, const TextureRegion& region, const std::array<Vec2, 4>& shares) {
    Quad quad{.texture = region.texture, .clipMin = m_clip.min, .clipMax = m_clip.max};
    for (std::size_t i = 0; i < shares.size(); ++i) {
        quad.corners[i] = {m_frame.ToWorld(box.At(shares[i])), region.At(shares[i]), m_tint};
    }
    m_quads.push_back(quad);
}

}  // namespace wl
