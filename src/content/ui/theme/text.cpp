/*
 * Turns a text style into a label. `TypeOf` gives the style's size, colour and weight, `Styled`
 * lays the caller's own choices over them, and `AddText` puts the result into a new child.
 */
#include "content/ui/theme/text.h"

namespace wl::Theme {
namespace {

struct Type {
    float size;
    Color color;
    bool bold = true;
    bool outlined = true;
};

// `InkBold` leaves the switch and shares the last return, so a value outside the enumeration gets
// that look too.
Type TypeOf(TextStyle style) {
    switch (style) {
        case TextStyle::Banner:
            return {96, kGold};
        case TextStyle::Title:
            return {54, kWhite};
        case TextStyle::Heading:
            return {40, kWhite};
        case TextStyle::Small:
            return {28, kWhite};
        case TextStyle::Body:
            return {.size = 34, .color = kWhite, .bold = false, .outlined = false};
        case TextStyle::Hint:
            return {.size = 28, .color = kMist, .bold = false, .outlined = false};
        case TextStyle::Ink:
            return {.size = 34, .color = kSlate, .bold = false, .outlined = false};
        case TextStyle::InkBold:
            break;
    }
    return {.size = 38, .color = kSlate, .outlined = false};
}

}  // namespace

LabelDef Styled(const Vec2& size, const TextDef& def) {
    const Type type = TypeOf(def.style);
    LabelDef label{.text = def.text,
                   .key = def.key,
                   .size = size,
                   .color = def.color.value_or(type.color),
                   .fontSize = def.fontSize.value_or(type.size),
                   .bold = type.bold,
                   .align = def.align};
    // Measured by the final font size, so an override scales the outline and shadow as well. At 40
    // the outline is 1 + 2.5 = 3.5 wide and the shadow falls 2.5 below.
    if (type.outlined) {
        label.outline = 1 + label.fontSize / 16;
        label.outlineColor = label.shadowColor = kInk;
        label.shadow = {0, -label.fontSize / 16};
    }
    return label;
}

Label& AddText(Object& parent, std::string name, const Box& box, const TextDef& def) {
    return AddGroup(parent, std::move(name), box.at).Add<Label>(Styled(box.size, def));
}

}  // namespace wl::Theme
