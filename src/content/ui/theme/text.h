#pragma once

#include "content/ui/theme/style.h"
#include "engine/ui/label.h"

namespace wl::Theme {

enum class TextStyle {
    Banner,   ///< 96, gold, outlined: a result, a level gained.
    Title,    ///< 54, white, outlined.
    Heading,  ///< 40, white, outlined: captions, names and numbers, on any ground.
    Small,    ///< 28, white, outlined.
    Body,     ///< 34, white: running text on slate.
    Hint,     ///< 28, pale: minor text on slate.
    Ink,      ///< 34, slate: running text on parchment or in a bubble.
    InkBold,  ///< 38, slate.
};

struct TextDef {
    int key = 0;
    std::string text;  ///< Shown when there is no key.
    TextStyle style = TextStyle::Heading;
    Align align = Align::Center;  ///< Within the box.
    std::optional<Color> color;   ///< In place of the style's, as is the size.
    std::optional<float> fontSize;
};

/// The text wraps and shrinks to keep to its box.
Label& AddText(Object& parent, std::string name, const Box& box, const TextDef& def = {});

/// For a label that needs more than `AddText` offers.
LabelDef Styled(const Vec2& size, const TextDef& def);

}  // namespace wl::Theme
