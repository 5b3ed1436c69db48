#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/widget.h"

namespace wl {

class TextLayout;

struct LabelDef {
    std::string text;
    int key = 0;  ///< A string key to show in place of `text`; see `Ui::SetTextSource`.
    /// The box that the text must keep to. A width or height of zero sets no limit there.
    Vec2 size;
    Align pivot = Align::Center;
    Color color = kWhite;
    float fontSize = 36;
    bool bold = false;
    std::optional<Align> align;  ///< Where the text sits in the box; like the pivot unless given.
    bool wrap = true;
    bool shrink = true;  ///< Makes the type smaller, down to `minFontSize`, until the text fits.
    float minFontSize = 14;
    float outline = 0;  ///< Its thickness.
    Color outlineColor = kBlack;
    Vec2 shadow;  ///< Its offset, such as {0, -3}.
    Color shadowColor{0, 0, 0, 0.5f};
};

/// Shows text in any script. What does not fit even in the smallest type ends in an ellipsis; bytes that are
/// not UTF-8 show as replacement marks.
class Label : public Widget {
public:
    explicit Label(LabelDef def = {});

    /// The text that was set, or that of the key in the present language.
    std::string Text() const;
    void SetText(std::string_view text);
    /// 0 when the label shows a text of its own.
    int StringKey() const { return m_def.key; }
    void SetStringKey(int key);

    float FontSize() const { return m_def.fontSize; }
    void SetFontSize(float size) { m_def.fontSize = size; }
    void SetOutline(float thickness, const Color& color);

    /// Whether all of the text is shown within the box.
    bool Fits() const;
    /// The size of the type after shrinking.
    float FittedFontSize() const;
    /// The room that the text takes, in the object's own space.
    UiRect TextRect() const;
    /// Whether the installed fonts have every character.
    bool HasAllGlyphs() const;
    /// The distance from the start of a one-line text to the gap before that byte.
    float OffsetOf(std::size_t byte) const;

    Vec2 Size() const override;
    void Paint(UiPainter& painter) const override;

private:
    const TextLayout& Layout() const;

    LabelDef m_def;
    mutable std::shared_ptr<TextLayout> m_layout;
    mutable float m_drawnScale = 0;
};

}  // namespace wl
