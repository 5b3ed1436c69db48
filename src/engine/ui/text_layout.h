#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/image.h"
#include "engine/ui/ui.h"
#include "engine/world/system.h"

struct _PangoContext;
struct _PangoLayout;

namespace wl {

/// All that decides where a text's glyphs go; the fields are those of `LabelDef`.
struct TextShape {
    std::string text;
    Language language = Language::English;
    Vec2 box;
    float fontSize = 0;
    float minFontSize = 0;
    float alignShare = 0;  ///< 0 is left, 1 right.
    bool bold = false;
    bool wrap = false;

    bool operator==(const TextShape&) const = default;
};

/// All that decides their look.
struct TextInk {
    Color color;
    float outline = 0;
    Color outlineColor;
    Vec2 shadow;
    Color shadowColor;

    bool operator==(const TextInk&) const = default;
};

struct TextRaster {
    Image image;
    float scale = 1;  ///< Pixels to a UI unit; less than asked for when the picture would be huge.
    Vec2 corner;      ///< Of the image, from the text's top left, in UI units with y up.
};

/// A text broken into lines and fitted to its box, in UI units whatever the window's size. Internal to the
/// kit.
class TextLayout {
public:
    TextLayout(_PangoContext* context, TextShape shape);

    const TextShape& Shape() const { return m_shape; }
    Vec2 Size() const { return m_extent.Size(); }
    float FontSize() const { return m_fontSize; }
    bool Fits() const { return m_fits; }
    bool HasAllGlyphs() const;
    float OffsetOf(std::size_t byte) const;

    TextRaster Rasterise(const TextInk& ink, float scale) const;

private:
    bool TryFontSize(float size);
    bool ShrinkToFit();
    void Ellipsise();
    void Measure();

    std::unique_ptr<_PangoLayout, void (*)(void*)> m_layout;
    TextShape m_shape;
    UiRect m_extent;  // With y down, as the text library has it.
    float m_fontSize = 0;
    bool m_fits = true;
};

/// Makes text layouts, and shares them among the labels that show the same.
class Typesetter : public System {
public:
    Typesetter();

    std::string TextOfKey(int key) const;
    Language CurrentLanguage() const;
    std::shared_ptr<TextLayout> Layout(const TextShape& shape);

    Ui::TextSource m_source;

private:
    struct HashOfShape {
        std::size_t operator()(const TextShape& shape) const { return std::hash<std::string>()(shape.text); }
    };

    std::unique_ptr<_PangoContext, void (*)(void*)> m_context;
    std::unordered_map<TextShape, std::shared_ptr<TextLayout>, HashOfShape> m_layouts;
};

}  // namespace wl
