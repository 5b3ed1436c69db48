/*
 * Assembles buttons and tabs from a panel sprite, a touch target and an optional caption and icon.
 * The bare button comes first, then the face is laid out from its size, then the caption is added
 * and last the icon, which may need the caption to follow. Parts that a kind of button lacks stay
 * empty in the returned ButtonParts. Tabs take the same steps with their own sprites and colours,
 * and SelectTab then marks one of them.
 */
#include "content/ui/theme/buttons.h"

#include <algorithm>

#include "content/ui/theme/panels.h"

namespace wl::Theme {
namespace {

/// A button's lip and shadow take up its bottom, which puts the middle of its face this much higher.
constexpr float kFaceLift = 7;
constexpr float kTabGap = 8;
constexpr float kIconGap = 10;

struct FaceLayout {
    Box icon;
    Box caption;
    float fontSize;
    // Tells AddFaceIcon that the icon must follow the caption. It stays false for a stacked face
    // and for one without an icon.
    bool sideBySide = false;
};

/// Keeps an icon just before its caption, whose length changes with the text and the language.
class BeforeCaption : public Component {
public:
    BeforeCaption(Label& caption, float side) : m_caption(caption), m_side(side) {}

private:
    // Runs late in the frame, so that text changed earlier in the same frame is already measured.
    void OnLateFrame() override {
        const Vec3 at = m_caption->Obj().LocalPosition();
        // With the caption hidden or empty, the icon moves to the middle of the button.
        const bool alone = !m_caption->Obj().IsActiveSelf() || m_caption->Text().empty();
        // Uses the left edge of the drawn text, not of its box. With the caption at 40, text
        // starting 60 to its left and an icon 80 wide, x is 40 - 60 - 10 - 40 = -70, so the icon
        // ends at -30, a gap of 10 before the text at -20.
        const float x = alone ? 0 : at.x + m_caption->TextRect().min.x - kIconGap - m_side / 2;
        Obj().SetLocalPosition({x, at.y, 0});
    }

    Ref<Label> m_caption;
    float m_side;
};

// Chooses between caption only, icon above caption, and icon beside caption. A 500 by 130 button
// with an icon leaves a room of 464 by 104: the icon gets a side of about 89 at the left edge, and
// the caption about 365 up to the right edge, at a font size of about 49.
FaceLayout LayOutFace(const Vec2& size, bool hasIcon) {
    const Vec2 room = size - Vec2(36, 26);
    const float fontSize = std::clamp(size.y * 0.38f, 28.f, 64.f);
    if (!hasIcon) return {{}, {{0, kFaceLift}, room}, fontSize};

    // Too narrow for both side by side, as with 150 by 100, where the limit is 160. The caption
    // then gets one line at the bottom, and the icon the height that remains.
    if (size.x < size.y * 1.6f) {
        constexpr float kLine = 42;
        const Box icon{{0, kFaceLift + kLine / 2 - 2}, Vec2(room.y - kLine + 4)};
        return {icon, {{0, kFaceLift + (kLine - room.y) / 2 + 2}, {room.x + 12, kLine}}, 28};
    }
    const float side = room.y * 0.86f;
    const float lane = side + kIconGap;
    const Box icon{{(side - room.x) / 2, kFaceLift}, Vec2(side)};
    return {icon, {{lane / 2, kFaceLift}, {room.x - lane, room.y}}, fontSize, true};
}

void AddFaceIcon(ButtonParts& parts, const FaceLayout& layout, const std::string& icon) {
    if (icon.empty()) return;
    parts.icon = AddIcon(parts.root, "Icon", layout.icon, icon);
    // Needs parts.caption to be set already, so callers must add the caption before the icon.
    if (layout.sideBySide) parts.icon->Obj().Add<BeforeCaption>(*parts.caption, layout.icon.size.x);
}

ButtonParts AddBareButton(Object& parent, std::string name, const Box& box, Callback<> onClick,
                          std::string sprite) {
    Sprite& face = AddPanel(parent, std::move(name), box, std::move(sprite));
    return {face.Obj(), MakeTappable(face.Obj(), box.size, std::move(onClick)), face};
}

}  // namespace

Button& MakeTappable(Object& object, const Vec2& size, Callback<> onClick) {
    // Raises each dimension to the minimum touch size without changing what is drawn, so small
    // buttons placed close together can have overlapping touch areas.
    Button& button = object.Add<Button>(ButtonDef{.size = glm::max(size, kTouchSize)});
    button.onClick.Add(std::move(onClick));
    return button;
}

ButtonParts AddButton(Object& parent, std::string name, const Box& box, Callback<> onClick,
                      const ButtonLook& look) {
    const std::string sprite = look.sprite.empty() ? Toned("Button", look.tone) : look.sprite;
    ButtonParts parts = AddBareButton(parent, std::move(name), box, std::move(onClick), sprite);
    const FaceLayout layout = LayOutFace(box.size, !look.icon.empty());
    // Added even if the look has neither key nor text, so a page can fill it in later.
    parts.caption = AddText(parts.root, look.captionName, layout.caption,
                            {.key = look.key, .text = look.text, .fontSize = layout.fontSize});
    AddFaceIcon(parts, layout, look.icon);
    return parts;
}

ButtonParts AddIconButton(Object& parent, std::string name, const Vec2& at, Callback<> onClick,
                          std::string icon, Tone tone, float diameter) {
    // A little higher than wide, with the icon raised in proportion, so the look holds at any
    // diameter. The caption stays empty in the returned parts.
    const Box box{at, {diameter, diameter * 1.035f}};
    ButtonParts parts = AddBareButton(parent, std::move(name), box, std::move(onClick), Toned("Round", tone));
    parts.icon =
        AddIcon(parts.root, "Icon", {{0, diameter * 0.045f}, Vec2(diameter * 0.64f)}, std::move(icon));
    return parts;
}

ButtonParts AddCloseButton(Object& parent, std::string name, const Vec2& at, Callback<> onClick) {
    return AddIconButton(parent, std::move(name), at, std::move(onClick), "Icon_Cross", Tone::Red, 96);
}

std::vector<ButtonParts> AddTabs(Object& parent, const Box& box, const std::vector<TabDef>& tabs) {
    // One gap is added to the width because the last tab needs none after it. Four tabs in a box
    // 632 wide give a step of 160 and a tab width of 152, with centres from -240 to 240 around the
    // box's middle.
    const float step = (box.size.x + kTabGap) / static_cast<float>(tabs.size());
    Box place{{box.at.x - (box.size.x + kTabGap - step) / 2, box.at.y}, {step - kTabGap, box.size.y}};
    std::vector<ButtonParts> row;
    for (const TabDef& tab : tabs) {
        // This reference is good for one pass of the loop only, since the next emplace_back may
        // move the elements.
        ButtonParts& parts =
            row.emplace_back(AddBareButton(parent, tab.name, place, tab.onClick, "Tab_Normal"));
        FaceLayout layout = LayOutFace(place.size, !tab.icon.empty());
        if (layout.sideBySide || tab.icon.empty()) layout.caption.at.y = 3;
        // No outline: the caption turns dark on a tab that is not selected.
        parts.caption = AddText(parts.root, tab.captionName, layout.caption,
                                {.key = tab.key, .style = TextStyle::InkBold});
        AddFaceIcon(parts, layout, tab.icon);
        place.at.x += step;
    }
    // Also gives the captions their first colours. It does not call the tab's callback.
    SelectTab(row, 0);
    return row;
}

// Changes looks only. An index past the end leaves all tabs unselected, and each entry must have a
// caption, as those from AddTabs do.
void SelectTab(const std::vector<ButtonParts>& tabs, std::size_t selected) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i].face.SetSprite(i == selected ? "Tab_Selected" : "Tab_Normal");
        tabs[i].caption->SetColor(i == selected ? kWhite : kSlate);
    }
}

}  // namespace wl::Theme
