#pragma once

#include "content/ui/theme/text.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace wl::Theme {

struct ListDef {
    Vec2 cell;        ///< The step from one entry to the next, the gap between them included.
    int columns = 1;  ///< 0 makes one row that scrolls sideways.
    std::string gridName = "Grid";
    std::string barName = "ScrollBar";
    bool well = true;  ///< Whether it lies on a sunken panel.
};

struct ListParts {
    ScrollView& view;  ///< Its object bears the name.
    Grid& grid;        ///< Entries go below its object.
    ScrollBar& bar;
};

/// Entries have the box's width less 56 (sideways: its height less 56); the bar takes the rest.
ListParts AddList(Object& parent, std::string name, const Box& box, const ListDef& def);

/// Looks best 36 to 48 high. In any tone but slate.
Slider& AddProgressBar(Object& parent, std::string name, const Box& box, Tone tone = Tone::Blue);
/// A progress bar with a knob that the player drags.
Slider& AddSlider(Object& parent, std::string name, const Vec2& at, float width);

/// A box that shows a tick while on.
Toggle& AddCheckBox(Object& parent, std::string name, const Vec2& at, bool on = false);
/// A sliding switch, 200 by 76.
Toggle& AddSwitch(Object& parent, std::string name, const Vec2& at, bool on = false);

struct InputDef {
    int placeholderKey = 0;
    int maxLength = 100;
    std::string labelName = "Text";
};

struct InputParts {
    TextInput& input;
    Label& label;
};

InputParts AddTextInput(Object& parent, std::string name, const Box& box, const InputDef& def = {});

/// An amount on a dark strip, with an icon such as "Icon_Gold" over its left end. The label bears the name.
Label& AddCounter(Object& parent, std::string name, const Box& box, std::string icon);

struct BadgeParts {
    Object& root;
    Label& label;
};

/// A mark for the corner of a button: something new, or a count. In any tone but slate.
BadgeParts AddBadge(Object& parent, std::string name, const Vec2& at, std::string text = "!",
                    Tone tone = Tone::Red, float width = 56);

/// A flag, named by its country code, in a dark frame. The box should be 4 wide to 3 high.
Sprite& AddFlag(Object& parent, std::string name, const Box& box);

}  // namespace wl::Theme
