/*
 * Builds the two player banners of a duel and hands their widgets to the hud. One function lays
 * out both sides, and a sign turns Blue's layout into Red's.
 */
#include "battle_scene/hud/duel_hud.h"
#include "content/ui/battle/hud_parts.h"

namespace wl {
namespace {

using namespace Theme;

constexpr int kStringYou = 11010;

/// In the top corner above the side's base: Blue's on the left, and Red's its mirror image.
DuelHud::CInnerPlayers AddBanner(Object& players, bool bBlue) {
    // Multiplies every x offset below, so a new widget must use it too or it breaks the mirror.
    // The flag's -168 becomes 168 for Red, which keeps it at the outer end of the plate.
    const float inward = bBlue ? 1 : -1;
    const Align textAlign = bBlue ? Align::Left : Align::Right;
    Object& root = HudParts::AddAnchor(players, bBlue ? "Blue" : "Red",
                                       bBlue ? Align::TopLeft : Align::TopRight, {244 * inward, -58});
    AddPanel(root, "Plate", {.size = {460, 100}}, Toned("Button", bBlue ? Tone::Blue : Tone::Red));
    const BadgeParts mine = AddBadge(root, "goMine", {172 * inward, -36}, "", Tone::Green, 112);
    mine.label.SetStringKey(kStringYou);
    return {
        .sprCountry = AddFlag(root, "sprCountry", {{-168 * inward, 6}, {76, 57}}),
        .lbLevel = AddText(root, "lbLevel", {{-36 * inward, -15}, {156, 30}},
                           {.style = TextStyle::Small, .align = textAlign, .color = kGold, .fontSize = 25}),
        .lbNickname =
            AddText(root, "lbNickname", {{48 * inward, 21}, {324, 44}}, {.align = textAlign, .fontSize = 34}),
        .goMine = mine.root,
    };
}

}  // namespace

void HudParts::AddBanners(DuelHud& hud) {
    Object& players = AddGroup(hud.Obj(), "m_Players");
    // Blue comes first and Red second, and code that picks a side by position depends on that. A
    // braced list is evaluated left to right, so Blue's objects are also created first.
    hud.m_Players = {AddBanner(players, true), AddBanner(players, false)};
}

}  // namespace wl
