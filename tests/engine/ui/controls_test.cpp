/*
 * Drives widgets with simulated taps, drags, keys and typed text, and checks what is hit, what is
 * drawn and which callbacks run. Positions are in UI units from the centre of the screen with y
 * upwards, while the rectangles of shown widgets are in window pixels. Buttons made by the fixture
 * add their name to one list of clicks, so a test can tell which button answered and in what
 * order. Where buttons overlap, the tests ask by name which one lies on top.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/screen_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/ui_test.h"

namespace wl {
namespace {

using testing::ElementsAre;

class Controls : public UiTest {
protected:
    // The button is 200 by 100 and centred on its position, so at the origin it covers x from -100
    // to 100 and y from -50 to 50.
    Button& AddButton(Object& parent, const std::string& name, const Vec2& position = {}) {
        Object& object = parent.AddChild(name, {position, 0});
        object.Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = {200, 100}});
        Button& button = object.Add<Button>();
        button.onClick.Add([this, name] { m_clicks.push_back(name); });
        return button;
    }
    TextInput& AddInput(const Vec2& position, int maxLength) {
        Object& object = m_root.AddChild("Input", {position, 0});
        Label& label = object.Add<Label>(LabelDef{.size = {400, 80}, .align = Align::Left, .wrap = false});
        return object.Add<TextInput>(TextInputDef{.label = label, .maxLength = maxLength});
    }
    // Gives an empty string where no widget is hit, so a miss can be compared like a name.
    static std::string NameAt(const Vec2& point) {
        const Ref<Object> object = Ui::ObjectAt(Ui::ToPixels(point));
        return object ? object->Name() : "";
    }

    std::vector<std::string> m_clicks;
};

TEST_F(Controls, OnlyTheTopmostAreaTakesATap) {
    AddButton(m_root, "Below");
    Button& above = AddButton(m_root, "Above", {100, 0});
    // Both buttons cover x = 50, while -50 lies on "Below" alone.
    Tap({50, 0});
    Tap({-50, 0});

    // A button that is not interactable still swallows the tap, and a disabled one lets it
    // through. Four taps therefore give three clicks.
    above.SetInteractable(false);
    Tap({50, 0});
    above.SetEnabled(false);
    Tap({50, 0});
    EXPECT_THAT(m_clicks, ElementsAre("Above", "Below", "Below"));
}

TEST_F(Controls, AClickNeedsPressAndReleaseOnTheSameLivingButton) {
    Button& button = AddButton(m_root, "A");
    AddButton(m_root, "B", {400, 0});
    std::vector<bool> presses;
    Vec2 dragged;
    button.onPress.Add([&](bool down) { presses.push_back(down); });
    button.onDrag.Add([&](Vec2 delta) { dragged += delta; });

    Press({0, 0});
    EXPECT_LT(button.LookScale(), 1);
    MoveTo({400, 0});
    EXPECT_EQ(Ui::ObjectUnderPointer()->Name(), "B");
    // The press began on "A" and ends over "B", so "A" hears the release but neither button is
    // clicked.
    Release({400, 0});
    EXPECT_THAT(presses, ElementsAre(true, false));
    EXPECT_NEAR(dragged.x, 400, 0.01);

    Press({0, 0});
    // The button goes while it is held down. The later release must not click it or anything else.
    button.Obj().Destroy();
    Step();
    Release({0, 0});
    EXPECT_TRUE(m_clicks.empty());
}

TEST_F(Controls, SortOrdersHoldOnlyWithinTheirOwnLayer) {
    Object& pages = m_root.AddChild("Page");
    Object& popups = m_root.AddChild("Popup");
    Object& menu = AddButton(pages, "Menu").Obj();
    AddButton(pages, "Row");
    menu.Add<SortOrder>(50);
    EXPECT_EQ(NameAt({}), "Menu");

    // The popup layer now lies above the page layer, and the 50 given to "Menu" counts only among
    // its siblings.
    pages.Add<SortOrder>(1);
    popups.Add<SortOrder>(2);
    Object& first = AddButton(popups, "First").Obj();
    AddButton(popups, "Second");
    EXPECT_EQ(NameAt({}), "Second");
    Ui::BringToFront(first);
    EXPECT_EQ(NameAt({}), "First");
    // An explicit order beats BringToFront: -1 puts "First" behind "Second" again.
    first.Add<SortOrder>(-1);
    EXPECT_EQ(NameAt({}), "Second");
}

TEST_F(Controls, HitsFollowPoseAndFading) {
    Object& group = m_root.AddChild("Group");
    Widget& fader = group.Add<Widget>();
    AddButton(group, "A");
    // Turned by 90 degrees and doubled, the 200 by 100 button is 200 wide and 400 high. So y = 190
    // is inside and x = 110 is outside.
    group.SetLocalRotation(Euler(0, 0, 90));
    group.SetLocalScale(Vec3(2));
    EXPECT_EQ(NameAt({0, 190}), "A");
    EXPECT_EQ(NameAt({110, 0}), "");

    fader.SetAlpha(0);
    EXPECT_EQ(NameAt({}), "");
    fader.SetAlpha(1);
    group.SetLocalScale({});
    EXPECT_EQ(NameAt({}), "");
}

TEST_F(Controls, AnchorsAndCoversReachTheBorderOfAnyWindow) {
    AddButton(m_root, "Corner").Obj().Add<ScreenAnchor>(Align::TopRight, Vec2(-100, -50));
    Object& popup = m_root.AddChild("Popup", {300, 0, 0});
    popup.SetLocalScale(Vec3(0.5f));
    Object& dim = popup.AddChild("Dim");
    dim.Add<Sprite>(SpriteDef{.name = kSolidSprite});
    dim.Add<ScreenCover>();

    // The scale is the smaller of width / 1920 and height / 1080. For 960 by 900 that is 0.5
    // rather than 0.83, so the corner button measures 100 by 50 pixels. The cover fills the window
    // although its parent is shifted and halved.
    for (const auto& [width, height, scale] :
         {std::tuple{1280, 720, 2 / 3.f}, {2340, 1080, 1}, {960, 900, 0.5f}}) {
        Screen::SetSize(width, height);
        Step();
        const auto shown = Ui::ShownWidgets();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].path, "UIRoot/Corner");
        EXPECT_LT(glm::distance(shown[0].rect, Vec4(width - 200 * scale, 0, 200 * scale, 100 * scale)), 0.01);
        EXPECT_LT(glm::distance(shown[1].rect, Vec4(0, 0, width, height)), 0.01);
    }
}

TEST_F(Controls, GroupedTogglesKeepExactlyOneOn) {
    const auto add = [&](float x, int group) -> Toggle& {
        // The toggle at x = 0 starts on. Group 0 means no group, so that toggle may be switched
        // off again.
        Object& object = m_root.AddChild("Toggle", {x, 0, 0});
        return object.Add<Toggle>(ToggleDef{object.AddChild("Mark"), x == 0, group, {.size = {100, 100}}});
    };
    Toggle& first = add(0, 1);
    Toggle& second = add(200, 1);
    Toggle& lone = add(400, 0);

    // The second tap at 200 hits a toggle that is already on, and its group keeps it on.
    for (const float x : {200, 200, 400}) Tap({x, 0});
    EXPECT_FALSE(first.Obj().FindChild("Mark")->IsActive());
    EXPECT_TRUE(second.IsOn() && lone.IsOn());
    Tap({400, 0});
    EXPECT_FALSE(lone.IsOn());
}

TEST_F(Controls, ASliderFollowsThePointerAndKeepsToItsRange) {
    Object& object = m_root.AddChild("Slider");
    Sprite& fill = object.Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = {400, 40}});
    Object& thumb = object.AddChild("Thumb");
    Slider& slider = object.Add<Slider>(SliderDef{.fill = fill, .thumb = thumb, .draggable = true});

    // The track runs from -200 to 200, so a tap at -100 gives (-100 + 200) / 400 = 0.25. A drag
    // past the end stops at 1, and NaN counts as 0.
    Tap({-100, 0});
    EXPECT_NEAR(fill.Amount(), 0.25, 1e-3);
    EXPECT_NEAR(thumb.Position().x, -100, 0.01);
    Drag({0, 0}, {900, 300});
    EXPECT_EQ(Ui::ShownWidgets().at(0).value, 1);
    slider.SetValue(NAN);
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Controls, ATextFieldEditsWholeCharactersWithinItsLimit) {
    TextInput& input = AddInput({}, 5);
    // Typed before the field has the focus, so it is lost.
    Type("lost");
    Tap({});
    // The stray byte and the line break are dropped, which leaves three characters. Left and
    // Backspace then remove the middle one, and the next text fits up to the limit of five,
    // without its exclamation marks.
    Type("가\xFF\n나c");
    TapKey(Key::Left);
    TapKey(Key::Backspace);
    Type("ไทย!!");
    EXPECT_EQ(input.Value(), "가ไทยc");

    // Just inside the left edge of the label, which puts the caret before the first character, the
    // one Delete removes.
    Tap({-199, 0});
    TapKey(Key::Delete);
    // Text still being composed appears in the label but is not part of the value.
    InputFeed::Compose("하");
    Step();
    EXPECT_EQ(input.Obj().Get<Label>()->Text(), "하ไทยc");
    EXPECT_EQ(input.Value(), "ไทยc");
}

TEST_F(Controls, TheFocusLeavesOnEnterOnAPressElsewhereAndOnHiding) {
    TextInput& first = AddInput({0, 0}, 9);
    TextInput& second = AddInput({0, 200}, 9);
    int submits = 0;
    first.onSubmit.Add([&] { ++submits; });

    Tap({0, 200});
    Tap({0, 0});
    Type("a");
    EXPECT_EQ(first.Value() + "/" + second.Value(), "a/");
    EXPECT_TRUE(Input::GetTextEntry().active);
    TapKey(Key::Enter);
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(first.HasFocus());

    second.SetFocus(true);
    first.SetFocus(true);
    EXPECT_FALSE(second.HasFocus());
    // Hiding the field that has the focus also ends text entry.
    first.Obj().SetActive(false);
    EXPECT_FALSE(Input::GetTextEntry().active);
}

TEST_F(Controls, AnImmediateButtonReportsEachClickOnce) {
    struct Counter : ImmediateGui {
        void OnGui() override {
            // Pushes the row to the bottom, which puts the button in the lower left corner where
            // the tap goes.
            FlexibleSpace();
            BeginRow();
            if (GuiButton("Add", {400, 100})) ++count;
            GuiLabel(std::to_string(count));
            EndRow();
        }
        int count = 0;
    };
    Counter& counter = World::Create("Tool").Add<Counter>();
    Step();
    Tap({-800, -480});
    // OnGui runs again in each of these frames, and the single click must not be counted again.
    Step(3);
    EXPECT_EQ(Ui::ShownWidgets().back().text, "1");

    counter.Obj().Destroy();
    Step(2);
    EXPECT_TRUE(Ui::ShownWidgets().empty());
}

}  // namespace
}  // namespace wl
