#pragma once

#include "content/ui/theme/text.h"
#include "engine/ui/sprite.h"
#include "engine/world/callback.h"

namespace wl::Theme {

/// A picture that keeps its shape within the box; a size of zero takes its own.
Sprite& AddIcon(Object& parent, std::string name, const Box& box, std::string sprite);

/// A nine-sliced sprite stretched over the box. Besides the default there are "Panel_Well" (sunken),
/// "Panel_Glass" (see-through), "List_Bg", "List_Bg_me", "List_Bg_Parchment", "Toast_Bg", "Bar_Bg" and
/// "Bubble".
Sprite& AddPanel(Object& parent, std::string name, const Box& box, std::string sprite = "Panel");

/// Parchment, for text in the styles `Ink` and `InkBold`.
Sprite& AddInset(Object& parent, std::string name, const Box& box);

/// A title on a ribbon, 124 high and in any tone but slate. The label bears the name.
Label& AddRibbon(Object& parent, std::string name, const Vec2& at, float width, int key,
                 Tone tone = Tone::Blue);

/// A white speech bubble with a tail that hangs `tailX` from the middle of its bottom edge.
Sprite& AddBubble(Object& parent, std::string name, const Box& box, float tailX = 0);

/// The forest behind the menus, over the whole window. A darker tint calms it down.
Sprite& AddBackdrop(Object& parent, const Color& tint = kWhite);

/// Darkens the whole window and takes every tap that nothing above it takes.
Sprite& AddDim(Object& parent, float alpha = 0.68f);

/// Both turn for ever.
Sprite& AddSpinner(Object& parent, std::string name, const Box& box);
Sprite& AddRays(Object& parent, std::string name, const Box& box, const Color& color = kGold);

/// Makes the object pop up to its full size whenever it is shown.
void PopWhenShown(Object& object);

struct PopupDef {
    Vec2 size{1000, 640};  ///< At most 940 high. Content keeps 50 from the edges, and 90 from the top one.
    int key = 0;           ///< Of the title.
    std::string titleName = "Title";
    bool ribbon = true;  ///< Without it there is no title.
    Tone tone = Tone::Blue;
    Callback<> onClose;  ///< Without it there is no close button.
    std::string closeName = "OnClickClose";
};

struct PopupParts {
    Object& body;  ///< The parent for the content, in the middle of the frame.
    Sprite& dim;
    Ref<Label> title;
    Ref<Object> close;
};

PopupParts AddPopup(Object& root, const PopupDef& def);

}  // namespace wl::Theme
