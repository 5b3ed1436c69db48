/*
 * Lays out a label's text on demand and draws it as a picture from the TextAtlas. Setters only
 * change m_def; Layout compares the wanted TextShape with that of the cached layout, so a new
 * text, box or language is noticed at the next query or paint. Colour, outline and shadow are no
 * part of the shape and reach the atlas as ink.
 */
#include "engine/ui/label.h"

#include <cmath>
#include <utility>

#include "engine/ui/text_atlas.h"

namespace wl {
namespace {

constexpr float kLeastFontSize = 1;
constexpr float kLeastZoom = 0.25f;
constexpr float kMostZoom = 4;

/// While a label grows or shrinks it makes do with a few fixed sizes instead of a new picture each frame.
float RasterScale(float pixelScale, bool steady) {
    const float unit = Ui::PixelsPerUnit();
    const float zoom = glm::clamp(pixelScale / unit, kLeastZoom, kMostZoom);
    constexpr float kSteps = 256;  // Rounding errors in a pose must not count as another size.
    // A changing zoom goes to the nearest power of two: 1.3 becomes 1 and 1.5 becomes 2, so only
    // five sizes from 0.25 to 4 occur.
    return unit * (steady ? std::round(zoom * kSteps) / kSteps : std::exp2(std::round(std::log2(zoom))));
}

}  // namespace

Label::Label(LabelDef def) : Widget({def.size, def.pivot, def.color}), m_def(std::move(def)) {}

std::string Label::Text() const {
    // A key other than 0 wins over the text, which is why each setter clears the other.
    return m_def.key ? GetSystem<Typesetter>().TextOfKey(m_def.key) : m_def.text;
}

void Label::SetText(std::string_view text) {
    m_def.text = text;
    m_def.key = 0;
}

void Label::SetStringKey(int key) {
    m_def.text.clear();
    m_def.key = key;
}

void Label::SetOutline(float thickness, const Color& color) {
    m_def.outline = thickness;
    m_def.outlineColor = color;
}

const TextLayout& Label::Layout() const {
    Typesetter& typesetter = GetSystem<Typesetter>();
    const float fontSize = glm::max(m_def.fontSize, kLeastFontSize);
    // The box comes from Widget::Size, because Label::Size may call Layout and would recurse
    // without end. The least size is held to fontSize, so type of 10 is not raised to a minimum of
    // 14.
    const TextShape shape{
        .text = Text(),
        .language = typesetter.CurrentLanguage(),
        .box = Widget::Size(),
        .fontSize = fontSize,
        .minFontSize = m_def.shrink ? glm::clamp(m_def.minFontSize, kLeastFontSize, fontSize) : fontSize,
        .alignShare = AlignShare(m_def.align.value_or(Pivot())).x,
        .bold = m_def.bold,
        .wrap = m_def.wrap};
    if (!m_layout || m_layout->Shape() != shape) m_layout = typesetter.Layout(shape);
    return *m_layout;
}

bool Label::Fits() const { return Layout().Fits(); }
float Label::FittedFontSize() const { return Layout().FontSize(); }
bool Label::HasAllGlyphs() const { return Layout().HasAllGlyphs(); }
float Label::OffsetOf(std::size_t byte) const { return Layout().OffsetOf(byte); }

Vec2 Label::Size() const {
    const Vec2 box = Widget::Size();
    if (box.x > 0 && box.y > 0) return box;
    const Vec2 text = Layout().Size();
    return {box.x > 0 ? box.x : text.x, box.y > 0 ? box.y : text.y};
}

UiRect Label::TextRect() const {
    const Vec2 share = AlignShare(m_def.align.value_or(Pivot()));
    const Vec2 size = Layout().Size();
    // Puts the same share of text and box on one point: at 0.5, a text 80 wide in a box from 0 to
    // 200 starts at 60.
    const Vec2 min = LocalRect().At(share) - size * share;
    return {min, min + size};
}

void Label::Paint(UiPainter& painter) const {
    const Vec2 topLeft = TextRect().At({0, 1});
    const float pixelScale = painter.PixelScale();
    const float before = std::exchange(m_drawnScale, pixelScale);
    // A scale of 0 means it was not painted before, so there is no change to compare.
    const bool steady = before == 0 || std::abs(pixelScale - before) < 1e-4f;

    // The ink is opaque and the alpha goes into the tint below, so a fade needs no new picture.
    const TextInk ink{
        {Vec3(GetColor()), 1}, m_def.outline, m_def.outlineColor, m_def.shadow, m_def.shadowColor};
    const TextAtlas::Entry entry =
        GetSystem<TextAtlas>().Find(m_layout, ink, RasterScale(pixelScale, steady));
    const Vec2 corner = topLeft + entry.box.min;
    // Snapping while the scale changes would make the text jitter.
    const Vec2 min = steady ? painter.SnapToPixels(corner) : corner;
    painter.Tint({1, 1, 1, Alpha()});
    painter.Rect({min, min + entry.box.Size()}, entry.region);
}

}  // namespace wl
