#pragma once

#include <vector>

#include "content/ui/theme/text.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"

/// A button is named after the operation it calls: `AddButton(root, "OnClickBuy", box, {&page,
/// &Shop::OnClickBuy})`.
namespace wl::Theme {

struct ButtonLook {
    int key = 0;
    std::string text;  ///< Shown when there is no key.
    std::string icon;
    Tone tone = Tone::Gold;
    std::string captionName = "Caption";  ///< That of the field, when a page wires the caption to one.
    std::string sprite;                   ///< In place of the tone's.
};

struct ButtonParts {
    Object& root;
    Button& button;
    Sprite& face;  ///< On the root.
    Ref<Label> caption;
    Ref<Sprite> icon;
};

/// Makes any object a button, such as a card or a row; `size` is that of its touch target.
Button& MakeTappable(Object& object, const Vec2& size, Callback<> onClick);

/// The icon keeps to the left of the caption, or stands above it on a button that is nearly as high as wide.
ButtonParts AddButton(Object& parent, std::string name, const Box& box, Callback<> onClick,
                      const ButtonLook& look = {});

/// Round, with an icon and no caption.
ButtonParts AddIconButton(Object& parent, std::string name, const Vec2& at, Callback<> onClick,
                          std::string icon, Tone tone = Tone::Blue, float diameter = 104);

ButtonParts AddCloseButton(Object& parent, std::string name, const Vec2& at, Callback<> onClick);

struct TabDef {
    std::string name;
    int key = 0;
    Callback<> onClick;
    std::string icon;
    std::string captionName = "Caption";
};

/// Tabs of equal width across the box, the first one selected. Showing another as selected is up to the page.
std::vector<ButtonParts> AddTabs(Object& parent, const Box& box, const std::vector<TabDef>& tabs);
void SelectTab(const std::vector<ButtonParts>& tabs, std::size_t selected);

}  // namespace wl::Theme
