/*
 * Draws a named image from the SpriteLibrary in one of three ways: as wedges for a round fill, as
 * nine cells for a sliced image, or as one rectangle. SetSprite looks the image up once and Paint
 * uses the result, asking the library in each paint for a region that suits the scale on screen.
 * Without an image nothing is drawn.
 */
#include "engine/ui/sprite.h"

#include <cmath>

#include "engine/ui/sprite_library.h"
#include "engine/world/log.h"
#include "engine/world/world.h"

namespace wl {
namespace {

bool IsRound(Fill fill) { return fill == Fill::Clockwise || fill == Fill::CounterClockwise; }

/// The part of its box that a sprite with a straight fill covers, in shares.
UiRect FilledShares(Fill fill, float amount) {
    // Left at 0.3 covers 0.7 to 1 across. Any fill but the four straight ones covers the whole
    // box.
    return {{fill == Fill::Left ? 1 - amount : 0, fill == Fill::Down ? 1 - amount : 0},
            {fill == Fill::Right ? amount : 1, fill == Fill::Up ? amount : 1}};
}

UiRect PartOf(const UiRect& box, const UiRect& shares) { return {box.At(shares.min), box.At(shares.max)}; }

UiRect FitInto(const UiRect& box, const Vec2& shape) {
    const Vec2 ratio = box.Size() / shape;
    // The smaller ratio keeps all of the shape inside: 50 x 50 in a box of 200 x 100 becomes 100 x
    // 100.
    const Vec2 half = shape * glm::min(ratio.x, ratio.y) / 2.f;
    return {box.Center() - half, box.Center() + half};
}

void PaintSliced(UiPainter& painter, const UiRect& box, const TextureRegion& region,
                 const SpriteImage& image) {
    // In a box too small for its borders they all shrink alike, which keeps corners round.
    const Vec2 room = box.Size() / glm::max(image.leftAndBottom + image.rightAndTop, 1e-3f);
    // Borders of 20 and 20 in a box 20 wide are halved to 10 each.
    const float shrink = glm::min(1.f, glm::min(room.x, room.y));
    const Vec2 cuts[] = {box.min, box.min + image.leftAndBottom * shrink,
                         box.max - image.rightAndTop * shrink, box.max};
    // These cut the image, not the box, so they use the borders unshrunk.
    const Vec2 shares[] = {Vec2(0), image.leftAndBottom / image.size, 1.f - image.rightAndTop / image.size,
                           Vec2(1)};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return UiRect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) painter.Rect(cell(cuts, x, y), region, cell(shares, x, y));
    }
}

/// One wedge for each eighth of a turn, so that no wedge spans a corner of the box.
void PaintRound(UiPainter& painter, const UiRect& box, const TextureRegion& region, Fill fill, float amount) {
    const auto rim = [&](float turns) {
        const float angle = turns * 2 * kPi * (fill == Fill::Clockwise ? 1 : -1);
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the longer part pushes the point out to the box's edge. No turn gives the
        // top middle (0.5, 1), and an eighth clockwise the top right corner (1, 1).
        return 0.5f + direction / (2 * glm::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float kWedge = 0.125f;
    for (float from = 0; from < amount; from += kWedge) {
        // The last wedge ends at the amount: 0.3 gives two whole wedges and one of 0.05.
        const Vec2 end = rim(glm::min(from + kWedge, amount));
        // The repeated end makes a triangle out of four points.
        painter.Piece(box, region, {Vec2(0.5f), rim(from), end, end});
    }
}

}  // namespace

Sprite::Sprite(SpriteDef def) : Widget({def.size, def.pivot, def.color}), m_def(def) {
    SetSprite(def.name);
    SetAmount(def.amount);
}

void Sprite::SetSprite(std::string_view name) {
    m_def.name = name;
    m_image = GetSystem<SpriteLibrary>().Find(m_def.name);
    if (!m_image && !m_def.name.empty() && MissingAssets::Note("sprite", m_def.name)) {
        Log::Warning("There is no sprite named \"{}\"", m_def.name);
    }
}

// Anything not above 0, including what is not a number, becomes 0.
void Sprite::SetAmount(float amount) { m_def.amount = amount > 0 ? glm::min(amount, 1.f) : 0; }

Vec2 Sprite::Size() const {
    const Vec2 size = Widget::Size();
    if (!m_image) return size;
    // A side left at zero takes the image's own length.
    return {size.x > 0 ? size.x : m_image->size.x, size.y > 0 ? size.y : m_image->size.y};
}

void Sprite::Paint(UiPainter& painter) const {
    if (!m_image) return;
    const SpriteImage& image = *m_image;
    const UiRect box = m_def.keepShape ? FitInto(LocalRect(), image.size) : LocalRect();

    TextureRegion region{.uv = image.uv};
    if (image.sheet) {
        // The corners of a sliced image do not grow with the box, so its stretch counts as 1.
        const Vec2 stretch = image.IsSliced() ? Vec2(1) : box.Size() / image.size;
        const float scale = glm::max(stretch.x, stretch.y) * painter.PixelScale();
        region = GetSystem<SpriteLibrary>().RegionFor(*m_image, scale);
        if (!region.texture) return;
    }
    painter.Tint(GetColor());

    if (IsRound(m_def.fill)) return PaintRound(painter, box, region, m_def.fill, m_def.amount);
    const UiRect shares = FilledShares(m_def.fill, m_def.amount);
    const UiRect filled = PartOf(box, shares);
    // The slices are laid into the shortened box, so a partly filled bar keeps both its end
    // borders; an image without slices is cut off instead.
    if (image.IsSliced()) return PaintSliced(painter, filled, region, image);
    painter.Rect(filled, region, shares);
}

}  // namespace wl
