/*
 * Assembles compound controls out of the theme's panels, icons, labels and groups. Where a
 * component such as `Slider`, `Toggle` or `TextInput` drives the parts, they are built first,
 * since its definition refers to them. The sizes of the parts are worked out from the caller's box
 * once, at building time, so a control does not lay itself out again if its object is resized
 * later.
 */
#include "content/ui/theme/controls.h"

#include "content/ui/theme/panels.h"

namespace wl::Theme {
namespace {

constexpr float kListMargin = 6;
constexpr float kBarLane = 24;
constexpr float kBarWidth = 16;

/// A sideways list has its bar along the bottom edge, any other along the right one.
ScrollBar& AddScrollBar(Object& list, std::string name, const Vec2& listSize, bool sideways) {
    // The bar's middle lies 18 in from the edge: half the lane of 24 and the margin of 6. In an
    // upright list of 600 by 400 that is x = 282, so the bar covers 274 to 290 and is 364 long.
    const Vec2 edge = listSize / 2.f - (kBarLane / 2 + kListMargin);
    const Vec2 length = listSize - 36.f;
    const Box box =
        sideways ? Box{{0, -edge.y}, {length.x, kBarWidth}} : Box{{edge.x, 0}, {kBarWidth, length.y}};
    Object& track = AddPanel(list, std::move(name), box, "Scroll_Track").Obj();
    Sprite& thumb = AddPanel(track, "Thumb", {.size = box.size}, "Scroll_Thumb");
    return track.Add<ScrollBar>(ScrollBarDef{.thumb = thumb});
}

// The fill is 5 short of the bar at either side. On a bar 40 high it is 29 high and raised by 1,
// which leaves 4.5 above it and 6.5 below.
Sprite& AddBarFill(Object& bar, const Vec2& barSize, Tone tone) {
    return AddPanel(bar, "Fill", {{0, 1}, barSize - Vec2(10, 11)}, Toned("Progress", tone));
}

// The larger of each side and `kTouchSize` counts, so a switch of 200 by 76 takes taps on 200 by
// 90 while its picture keeps its size.
Toggle& MakeToggle(Object& object, Object& mark, const Vec2& size, bool on) {
    return object.Add<Toggle>(
        ToggleDef{.mark = mark, .on = on, .button = {.size = glm::max(size, kTouchSize)}});
}

}  // namespace

// Without a well the outer object is a bare group at the same place, so the view, grid and bar are
// laid out alike in both cases.
ListParts AddList(Object& parent, std::string name, const Box& box, const ListDef& def) {
    const bool sideways = def.columns == 0;
    Object& list =
        def.well ? AddPanel(parent, "List", box, "Panel_Well").Obj() : AddGroup(parent, "List", box.at);

    // The view gives up the bar's lane on one side and moves half a lane the other way. In an
    // upright list of 600 by 400 it is 564 by 388 with its middle at x = -12, so it ends at 270,
    // just short of the bar at 274.
    const Vec2 lane = sideways ? Vec2(0, kBarLane) : Vec2(kBarLane, 0);
    ScrollView& view =
        AddGroup(list, std::move(name), Vec2(-lane.x, lane.y) / 2.f)
            .Add<ScrollView>(ScrollViewDef{.size = box.size - lane - 2 * kListMargin,
                                           .axis = sideways ? ScrollAxis::Horizontal : ScrollAxis::Vertical,
                                           .padding = 8});
    Grid& grid =
        view.Content()
            .AddChild(def.gridName)
            .Add<Grid>(GridDef{
                .cell = def.cell, .columns = def.columns, .align = sideways ? Align::Left : Align::Top});
    // The bar hangs from the outer object and not from the view's content, which would carry it
    // along when scrolled.
    ScrollBar& bar = AddScrollBar(list, def.barName, box.size, sideways);
    view.SetScrollBar(&bar);
    return {view, grid, bar};
}

// The same component as in `AddSlider`, but with neither a knob nor `draggable`, so the page alone
// sets its value.
Slider& AddProgressBar(Object& parent, std::string name, const Box& box, Tone tone) {
    Object& bar = AddPanel(parent, std::move(name), box, "Progress_Bg").Obj();
    return bar.Add<Slider>(SliderDef{.fill = AddBarFill(bar, box.size, tone)});
}

Slider& AddSlider(Object& parent, std::string name, const Vec2& at, float width) {
    Object& slider = AddGroup(parent, std::move(name), at);
    // The track is just 40 high, so the group gets a widget of the full touch height to be dragged
    // by.
    slider.Add<Widget>(WidgetDef{.size = {width, kTouchSize}});
    const Vec2 barSize{width, 40};
    AddPanel(slider, "Track", {.size = barSize}, "Progress_Bg");
    Sprite& fill = AddBarFill(slider, barSize, Tone::Green);
    // Added after the track and the fill, so that the knob is drawn over both.
    Object& knob = AddIcon(slider, "Knob", {.size = {76, 76}}, "Slider_Knob").Obj();
    return slider.Add<Slider>(SliderDef{.fill = fill, .thumb = knob, .draggable = true});
}

Toggle& AddCheckBox(Object& parent, std::string name, const Vec2& at, bool on) {
    // The box gives no size, so the sprite takes its own, and `box.Size()` below passes that on
    // for the touch area.
    Sprite& box = AddIcon(parent, std::move(name), {.at = at}, "Check_Box");
    Object& tick = AddIcon(box.Obj(), "Tick", {{6, 6}, {76, 76}}, "Icon_Check_Green").Obj();
    return MakeToggle(box.Obj(), tick, box.Size(), on);
}

Toggle& AddSwitch(Object& parent, std::string name, const Vec2& at, bool on) {
    // The look of "on" lies over that of "off" and hides it, knob and all.
    const Vec2 knobSize{84, 84};
    Sprite& off = AddIcon(parent, std::move(name), {.at = at}, "Option_Sound_Off");
    AddIcon(off.Obj(), "Knob", {{-60, 0}, knobSize}, "Option_Sound_Off_Btn");
    // "On" is a child of the "off" sprite and has a knob of its own at the other end. Switching
    // therefore needs no more than to show or hide this one mark.
    Object& mark = AddIcon(off.Obj(), "On", {}, "Option_Sound_On").Obj();
    AddIcon(mark, "Knob", {{60, 0}, knobSize}, "Option_Sound_On_Btn");
    return MakeToggle(off.Obj(), mark, off.Size(), on);
}

InputParts AddTextInput(Object& parent, std::string name, const Box& box, const InputDef& def) {
    Object& field = AddPanel(parent, std::move(name), box, "Input_Bg").Obj();
    // The placeholder and the typed text share this line, so both start at the same left edge, 28
    // in from the side of the field.
    const Box line{{0, -2}, box.size - Vec2(56, 20)};
    Label& placeholder = AddText(
        field, "Placeholder", line,
        {.key = def.placeholderKey, .style = TextStyle::Ink, .align = Align::Left, .color = Hex(0x8d93a0)});

    // Built with `Styled` rather than `AddText`, because the definition must be changed before the
    // label is made: typed text stays on one line.
    LabelDef typed = Styled(line.size, {.style = TextStyle::InkBold, .align = Align::Left});
    typed.wrap = false;
    Label& label = AddGroup(field, def.labelName, line.at).Add<Label>(typed);
    return {field.Add<TextInput>(TextInputDef{.label = label,
                                              .placeholder = placeholder.Obj(),
                                              .maxLength = def.maxLength,
                                              .size = glm::max(box.size, kTouchSize)}),
            label};
}

Label& AddCounter(Object& parent, std::string name, const Box& box, std::string icon) {
    Object& strip = AddPanel(parent, "Counter", box, "Panel_Well").Obj();
    // The icon is a quarter higher than the strip and sticks out by a quarter of its own width. On
    // a strip of 240 by 64 it is 80 wide with its middle at -100, so it covers -140 to -60 while
    // the strip begins at -120.
    const float side = box.size.y * 1.25f;
    AddIcon(strip, "Icon", {{side * 0.25f - box.size.x / 2, 0}, Vec2(side)}, std::move(icon));
    // The part of the icon that lies over the strip, 60 in that example. The text then runs from
    // -60 to 100 and stops 20 short of the right end.
    const float iconLane = side * 0.75f;
    return AddText(strip, std::move(name),
                   {{iconLane / 2 - 10, 0}, {box.size.x - iconLane - 20, box.size.y - 4}},
                   {.text = "0", .align = Align::Right, .fontSize = box.size.y * 0.56f});
}

BadgeParts AddBadge(Object& parent, std::string name, const Vec2& at, std::string text, Tone tone,
                    float width) {
    // The height is fixed at 54, so a longer text needs a larger `width`. The label has 12 less
    // than that: 44 at the default of 56.
    Object& badge = AddPanel(parent, std::move(name), {at, {width, 54}}, Toned("Badge", tone)).Obj();
    return {badge, AddText(badge, "Text", {{0, 2}, {width - 12, 46}},
                           {.text = std::move(text), .style = TextStyle::Small})};
}

Sprite& AddFlag(Object& parent, std::string name, const Box& box) {
    // The flag starts out as "WA". The caller gets the flag's sprite and not the frame's, so it
    // can change the picture and leave the frame alone.
    Sprite& flag = AddPanel(parent, std::move(name), box, "WA");
    AddPanel(flag.Obj(), "Frame", {.size = box.size + 8.f}, "Flag_Frame");
    return flag;
}

}  // namespace wl::Theme
