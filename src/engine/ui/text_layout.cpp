/*
 * Lays out a text with Pango inside an optional box and draws it with Cairo into an image. The
 * constructor settles the font size, line breaks and any ellipsis, after which a layout can be
 * measured and rasterised at different scales. Typesetter owns the shared Pango context and hands
 * out one layout for equal shapes. Layout coordinates have y pointing down as in Pango, while
 * shadows and raster corners have it pointing up, hence the factors of (1, -1).
 */
#include "engine/ui/text_layout.h"

#include <cmath>

#include <pango/pangocairo.h>

#include "engine/ui/utf8.h"
#include "engine/world/world.h"

namespace wl {
namespace {

constexpr const char* kFontFamily = "Noto Sans";
/// The same for every script, so that a box that holds two lines of one language holds two of any.
constexpr float kLineHeight = 1.25f;
// Lets a text that fills its box exactly pass in spite of rounding.
constexpr float kSlack = 0.5f;
constexpr float kEndlessWidth = 500'000;
constexpr std::size_t kMostCharacters = 3000;
constexpr float kLargestRasterSide = 4000;
constexpr std::size_t kMostSharedLayouts = 1000;

int ToPango(float units) { return static_cast<int>(std::lround(units * PANGO_SCALE)); }

UiRect FromPango(const PangoRectangle& rectangle) {
    const Vec2 corner = Vec2(rectangle.x, rectangle.y) / float{PANGO_SCALE};
    return {corner, corner + Vec2(rectangle.width, rectangle.height) / float{PANGO_SCALE}};
}

bool IsHangul(char32_t character) { return character >= 0xAC00 && character <= 0xD7A3; }

/// Korean breaks at spaces, but the line breaker allows a break after any syllable unless they are joined.
std::u32string JoinKoreanWords(const std::u32string& text) {
    constexpr char32_t kWordJoiner = 0x2060;
    std::u32string joined;
    for (const char32_t character : text) {
        // The start counts as a space, so no joiner comes before the first character. In "가 나다"
        // one is added, between the last two syllables.
        const char32_t before = joined.empty() ? U' ' : joined.back();
        const bool inWord = !g_unichar_isspace(before) && !g_unichar_isspace(character);
        if (inWord && (IsHangul(before) || IsHangul(character))) joined += kWordJoiner;
        joined += character;
    }
    return joined;
}

// Compares exactly: 0 is left, 0.5 is centre and any other share is right.
PangoAlignment AlignmentOf(float share) {
    if (share == 0.5f) return PANGO_ALIGN_CENTER;
    return share == 0 ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

void SetSource(cairo_t* cairo, const Color& color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

/// Draws the glyphs, made thicker by `outline` all round.
void DrawGlyphs(cairo_t* cairo, PangoLayout* layout, const Vec2& origin, const Color& color, float outline) {
    // In a group, so that a translucent colour does not show where stroke and fill overlap.
    cairo_push_group(cairo);
    SetSource(cairo, {Vec3(color), 1});
    cairo_move_to(cairo, origin.x, origin.y);
    pango_cairo_layout_path(cairo, layout);
    if (outline > 0) {
        cairo_set_line_width(cairo, 2 * outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
    }
    cairo_fill(cairo);
    cairo_pop_group_to_source(cairo);
    cairo_paint_with_alpha(cairo, color.a);
}

// Cairo writes straight into the image's pixels, which must not be empty. The shadow, the outline
// and the letters are drawn in that order, each over the last, and the shadow is as thick as the
// outlined text. Colours come out multiplied by their alpha, as Cairo stores them.
void DrawText(Image& image, PangoLayout* layout, const TextInk& ink, float scale, const Vec2& origin) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        &image.pixels.front().r, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, scale, scale);
    cairo_set_tolerance(cairo, 0.25);
    if (ink.shadow != Vec2(0)) {
        DrawGlyphs(cairo, layout, origin + ink.shadow * Vec2(1, -1), ink.shadowColor, ink.outline);
    }
    if (ink.outline > 0) DrawGlyphs(cairo, layout, origin, ink.outlineColor, ink.outline);
    DrawGlyphs(cairo, layout, origin, ink.color, 0);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    for (Pixel& pixel : image.pixels) std::swap(pixel.r, pixel.b);  // Cairo's bytes start with blue.
}

}  // namespace

TextLayout::TextLayout(PangoContext* context, TextShape shape)
    : m_layout(pango_layout_new(context), g_object_unref), m_shape(std::move(shape)) {
    std::u32string characters = DecodeUtf8(m_shape.text);
    const bool tooLong = characters.size() > kMostCharacters;
    if (tooLong) characters = characters.substr(0, kMostCharacters) + U'…';

    const bool wraps = m_shape.wrap && m_shape.box.x > 0;
    PangoLayout* layout = m_layout.get();
    // The joiners add bytes, so offsets into a wrapped Korean text differ from those in the
    // shape's own text.
    pango_layout_set_text(layout, EncodeUtf8(wraps ? JoinKoreanWords(characters) : characters).c_str(), -1);
    pango_layout_set_auto_dir(layout, false);
    pango_layout_set_alignment(layout, AlignmentOf(m_shape.alignShare));
    pango_layout_set_width(layout, wraps ? ToPango(m_shape.box.x) : -1);

    // Smaller type is the lesser evil; words are broken only when that does not help.
    m_fits = ShrinkToFit();
    if (!m_fits && wraps) {
        // The second search starts again from the full size, so breaking words may allow larger
        // type than the first one ended with.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        m_fits = ShrinkToFit();
    }
    if (!m_fits) Ellipsise();
    // A text cut at the character limit counts as not fitting, even when what is left of it does.
    if (tooLong) m_fits = false;
}

void TextLayout::Measure() {
    PangoRectangle logical;
    pango_layout_get_extents(m_layout.get(), nullptr, &logical);
    m_extent = FromPango(logical);
}

// Leaves the layout at this size whether it fits or not, so the last call decides what is drawn. A
// box side of zero or less sets no limit.
bool TextLayout::TryFontSize(float size) {
    m_fontSize = size;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, kFontFamily);
    pango_font_description_set_weight(font, m_shape.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in layout units rather than points, so the screen's resolution does not
    // change it.
    pango_font_description_set_absolute_size(font, ToPango(size));
    pango_layout_set_font_description(m_layout.get(), font);
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    PangoLanguage* language = pango_language_from_string(LanguageTag(m_shape.language));
    // Characters shared by several languages can have different shapes in each, and the language
    // chooses among them.
    pango_attr_list_insert(attributes, pango_attr_language_new(language));
    pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(ToPango(size * kLineHeight)));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(m_layout.get(), attributes);
    pango_attr_list_unref(attributes);

    Measure();
    const Vec2 box = m_shape.box;
    return (box.x <= 0 || Size().x <= box.x + kSlack) && (box.y <= 0 || Size().y <= box.y + kSlack);
}

/// Takes the largest size that fits, or else the smallest allowed. Whole sizes keep the number of fonts low.
bool TextLayout::ShrinkToFit() {
    if (TryFontSize(m_shape.fontSize)) return true;
    if (!TryFontSize(m_shape.minFontSize)) return false;

    float fitting = m_shape.minFontSize;
    float tooLarge = m_shape.fontSize;
    while (true) {
        // Halves the range between a size that fits and one that does not. From 20 and 40, with 27
        // the largest that fits, it tries 30, 25, 27 and 28. The next middle is 27 again, so 27 is
        // set once more, because the layout was left at 28.
        const float middle = std::floor((fitting + tooLarge) / 2);
        if (middle <= fitting) return TryFontSize(fitting);
        (TryFontSize(middle) ? fitting : tooLarge) = middle;
    }
}

void TextLayout::Ellipsise() {
    PangoLayout* layout = m_layout.get();
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    // Pango shortens a text only when a width is set, so a box without one gets a width that is in
    // practice endless.
    pango_layout_set_width(layout, ToPango(m_shape.box.x > 0 ? m_shape.box.x : kEndlessWidth));
    // A height of 0 keeps a single line.
    pango_layout_set_height(layout, m_shape.wrap ? ToPango(m_shape.box.y) : 0);
    Measure();
}

bool TextLayout::HasAllGlyphs() const { return pango_layout_get_unknown_glyphs_count(m_layout.get()) == 0; }

float TextLayout::OffsetOf(std::size_t byte) const {
    const std::string_view text = pango_layout_get_text(m_layout.get());
    PangoRectangle caret;
    pango_layout_get_cursor_pos(m_layout.get(), static_cast<int>(std::min(byte, text.size())), &caret,
                                nullptr);
    // An aligned line need not start at 0. In a box 300 wide, a centred text of 100 starts at 100,
    // so a caret at 130 is 30 into the text.
    return FromPango(caret).min.x - m_extent.min.x;
}

TextRaster TextLayout::Rasterise(const TextInk& ink, float scale) const {
    PangoRectangle glyphs;
    pango_layout_get_extents(m_layout.get(), &glyphs, nullptr);
    const UiRect inked = FromPango(glyphs);
    // A text of spaces has a size but no ink, and gives an empty image.
    if (inked.IsEmpty()) return {};

    const Vec2 margin = ink.outline + glm::abs(ink.shadow);
    const UiRect area{inked.min - margin - m_extent.min, inked.max + margin - m_extent.min};
    // Long texts are drawn smaller than asked: an area 2000 wide at scale 3 is drawn at 2. The
    // raster carries the scale that was used.
    scale = glm::min(scale, kLargestRasterSide / glm::max(area.Size().x, area.Size().y));

    // A clear pixel all round keeps neighbours in the atlas apart. The first baseline lies between two rows
    // of pixels, which makes letters crisp.
    const float baseline = pango_layout_get_baseline(m_layout.get()) / float{PANGO_SCALE} - m_extent.min.y;
    const Vec2 anchor{0, baseline};
    // Counted in whole pixels from the baseline. With the baseline at 10.3, the area's top at 1
    // and a scale of 2, -18.6 becomes -20. The corner is then at 0.3, and the baseline falls
    // exactly 20 pixels below it.
    const Vec2 first = glm::floor((area.min - anchor) * scale) - 1.f;
    const Vec2 size = glm::ceil((area.max - anchor) * scale) + 1.f - first;
    const Vec2 corner = anchor + first / scale;

    TextRaster raster{Image(static_cast<int>(size.x), static_cast<int>(size.y)), scale, corner * Vec2(1, -1)};
    DrawText(raster.image, m_layout.get(), ink, scale, -corner - m_extent.min);
    return raster;
}

Typesetter::Typesetter()
    : m_context(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref) {
    // Without hinting a text keeps its shape at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_context.get(), options);
    cairo_font_options_destroy(options);
    // Rounded positions would space the letters unevenly once the layout is scaled.
    pango_context_set_round_glyph_positions(m_context.get(), false);
}

std::string Typesetter::TextOfKey(int key) const {
    // Without a source of texts the key is noted as missing and the text is empty.
    if (m_source.text) return m_source.text(key);
    MissingAssets::Note("string", std::to_string(key));
    return {};
}

Language Typesetter::CurrentLanguage() const {
    return m_source.language ? m_source.language() : Application::DeviceLanguage();
}

std::shared_ptr<TextLayout> Typesetter::Layout(const TextShape& shape) {
    // Layouts still held elsewhere live on, but the same shape then gets a new layout. TextAtlas
    // looks pictures up by the layout's pointer, so it draws that text again.
    if (m_layouts.size() >= kMostSharedLayouts) m_layouts.clear();
    std::shared_ptr<TextLayout>& layout = m_layouts[shape];
    if (!layout) layout = std::make_shared<TextLayout>(m_context.get(), shape);
    return layout;
}

}  // namespace wl
