/*
 * Builds the emoticon slot template, the places beside the fortresses where emoticons appear, and
 * the sliding desk from which the player picks them. Each slot has two views, one for the desk and
 * one for play, and both start hidden. On the desk, the toggle button reports to BattleEmoticon
 * while a tap on an emoticon goes straight to the hud with its index.
 */
#include "battle_scene/hud/battle_emoticon.h"
#include "battle_scene/hud/battle_emoticon_slot.h"
#include "battle_scene/hud/duel_hud.h"
#include "content/ui/battle/hud_parts.h"
#include "engine/ui/tween.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using namespace Theme;

constexpr int kColumns = 2;
constexpr int kRows = 3;
constexpr Vec2 kCell{118, 90};
constexpr Vec2 kDeskSize{268, 304};

BattleEmoticonSlot::CInnerEmoticon AddView(Object& root, Sprite& bubble, float iconSize, float fontSize) {
    root.SetActive(false);
    // Leaves a margin that grows with the font. On the desk, a bubble of {112, 84} with font size
    // 23 gives up 9.2 each way and leaves {102.8, 74.8} for the text.
    const Vec2 room = bubble.Size() - fontSize * 0.4f;
    return {
        .goRoot = root,
        .goBubble = bubble.Obj(),
        .sprIcon = AddIcon(root, "sprIcon", {.size = Vec2(iconSize)}, ""),
        .lbText =
            AddText(root, "lbText", {{0, 2}, room}, {.style = TextStyle::InkBold, .fontSize = fontSize}),
    };
}

void BuildEmoticonSlot(Object& root) {
    Object& desk = AddGroup(root, "Desk");
    Object& played = AddGroup(root, "Played");
    PopWhenShown(played);
    // The desk view comes first and the played view second, and the slot tells them apart by that
    // order.
    root.Add<BattleEmoticonSlot>().m_Emoticon = {
        AddView(desk, AddPanel(desk, "goBubble", {.size = kCell - 6.f}, "Bubble"), 86, 23),
        AddView(played, AddBubble(played, "goBubble", {.size = {190, 140}}), 118, 36),
    };
}

}  // namespace

void HudParts::AddEmoticonBubbles(BattleHud& hud) {
    // Behind the two fortresses, clear of their gauges.
    Object& anchors = AddGroup(hud.Obj(), "m_goplayEmoticon");
    // Red comes first here, the reverse of the order in which AddBanners lists the sides.
    hud.m_goplayEmoticon = {AddGroup(anchors, "Red", {856, 190}), AddGroup(anchors, "Blue", {-856, 190})};
}

// The desk sinks below the window's edge, all but its button.
void HudParts::AddEmoticonDesk(DuelHud& hud) {
    Object& corner = AddAnchor(hud.Obj(), "m_Emoticon", Align::BottomLeft, {kDeskSize.x / 2 + 8, 0});
    auto& emoticons = corner.Add<BattleEmoticon>();
    hud.m_Emoticon = emoticons;

    Object& desk = AddPanel(corner, "m_TwMoveDesk", {.size = kDeskSize}).Obj();
    // Closed, the desk's centre is at y -152, so its upper edge just meets the window's lower
    // edge. Open, it rises to 140 and its last 12 units stay below. The toggle button sits 206
    // above the desk's centre, which leaves it 54 above the window's edge when the desk is closed.
    emoticons.m_TwMoveDesk =
        desk.Add<PositionTween>(Vec3(0, -kDeskSize.y / 2, 0), Vec3(0, kDeskSize.y / 2 - 12, 0),
                                TweenDef{.easing = Easing::Out, .autoPlay = false});
    AddIconButton(desk, "OnClickToggle", {-80, kDeskSize.y / 2 + 54},
                  {&emoticons, &BattleEmoticon::OnClickToggle}, "Icon_Emoticon", Tone::Blue, 96);

    for (int i = 0; i < kColumns * kRows; ++i) {
        // Fills the grid row by row from the upper left, and i / kColumns has to remain an integer
        // division. Place 0 lands at (-59, 94) and place 5 at (59, -86).
        const Vec2 at = Vec2(i % kColumns - 0.5f, 1 - i / kColumns) * kCell + Vec2(0, 4);
        Object& place = AddGroup(desk, "OnClickEmoticon", at);
        // The places all share one name, so the captured index is what identifies them. It matches
        // the position in m_goSlot because each pass appends exactly one place.
        MakeTappable(place, kCell, {&hud, [&hud, i] { hud.OnClickEmoticon(i); }});
        emoticons.m_goSlot.push_back(place);
    }
}

void HudParts::RegisterEmoticonSlot() {
    Templates::Register("UI/Component/BattleEmoticonSlot", BuildEmoticonSlot);
}

}  // namespace wl
