/*
 * Lays out the tab row, panel and side note common to the sub-pages, and supplies children that
 * show on a condition, pulsing and balloons. The layout functions all derive from kSubPageSize and
 * the same tab constants, so they fit together when given the same tab width.
 */
#include "content/ui/lobby/sub_page_parts.h"

#include "content/ui/lobby/sub_pages.h"

namespace wl::SubPage {
namespace {

using namespace Theme;

constexpr float kTabHeight = 104;
constexpr float kTabInset = 28;
/// The tabs reach this far over the panel's top edge.
constexpr float kTabOverlap = 8;

class ShownWhile : public Component {
public:
    ShownWhile(Object& shown, std::function<bool()> condition)
        : m_shown(shown), m_condition(std::move(condition)) {}

private:
    // Evaluated every late frame, so the condition should be cheap.
    void OnLateFrame() override { m_shown->SetActive(m_condition()); }

    Ref<Object> m_shown;
    std::function<bool()> m_condition;
};

}  // namespace

Box TabRow(float width) {
    // Left-aligns the row: a width of 760 gives x = -432, so the left edge is -812, 28 in from
    // -840.
    return {{(width - kSubPageSize.x) / 2 + kTabInset, (kSubPageSize.y - kTabHeight) / 2},
            {width, kTabHeight}};
}

Object& AddTabbedPanel(Object& area) {
    // The lane is 96, so the panel's top is at 354 while the tabs reach down to 346.
    constexpr float kTabLane = kTabHeight - kTabOverlap;
    return AddPanel(area, "Panel", {{0, -kTabLane / 2}, kSubPageSize - Vec2(0, kTabLane)}).Obj();
}

void AddTabNote(Object& area, float tabsWidth, int key) {
    // Three insets: left of the tabs, between tabs and note, and right of the note. Tabs of 760
    // leave 836.
    const float width = kSubPageSize.x - tabsWidth - 3 * kTabInset;
    const Box box{{(kSubPageSize.x - width) / 2 - kTabInset, TabRow(0).at.y + 4}, {width, 84}};
    AddText(AddPanel(area, "Note", box, "Panel_Glass").Obj(), "Text", {.size = box.size - Vec2(40, 12)},
            {.key = key, .style = TextStyle::Body, .fontSize = 28});
}

Object& AddShownWhile(Object& parent, std::string name, const Vec2& at, std::function<bool()> condition) {
    Object& shown = AddGroup(parent, std::move(name), at);
    shown.SetActive(false);
    // The watcher sits on the parent, so it does not depend on the child that it switches off.
    parent.Add<ShownWhile>(shown, std::move(condition));
    return shown;
}

void Pulse(Object& object, float share, float seconds) {
    object.Add<ScaleTween>(
        Vec3(1), Vec3(1 + share),
        TweenDef{.seconds = seconds, .easing = Easing::InOut, .repeat = TweenRepeat::PingPong});
}

BalloonParts AddBalloon(Object& card) {
    Sprite& balloon = AddBubble(card, "m_Ballon", {{0, 12}, {170, 124}}, -20);
    balloon.Obj().SetActive(false);
    return {balloon, AddText(balloon.Obj(), "m_Text", {{0, 3}, {140, 96}},
                             {.style = TextStyle::InkBold, .fontSize = 32})};
}

}  // namespace wl::SubPage
