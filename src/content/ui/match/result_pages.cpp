/*
 * Builds the object trees of two result screens, one for a battle between a blue and a red side
 * and one for a mission, and registers both builders under their dialog paths. A builder adds the
 * page component first, then hangs sprites, labels and buttons below the root and stores
 * references to them in the page's fields, through which the page can fill in names, icons and
 * gains. Taps go back to the page as bound methods. The lobby button and the versus emblem start
 * inactive.
 */
#include <tuple>

#include "battle_scene/result/page_battle_result.h"
#include "battle_scene/result/page_mission_result.h"
#include "content/ui/flourishes.h"
#include "content/ui/match/match_pages.h"
#include "content/ui/theme/theme.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

using namespace Theme;

// Shared by the lobby button and the advert button beside it, so that the two stand on one line.
constexpr float kButtonRow = -446;

// Works for both pages because it needs no more than their common base. It returns the group, not
// the button, so whatever else is hung under that group appears and disappears together with the
// button.
Object& AddLobbyButton(Object& root, PageResultBase& page) {
    Object& group = AddGroup(root, "m_goGoLobby");
    Object& button = AddButton(group, "OnClickGoLobby", {{0, kButtonRow}, {500, 130}},
                               {&page, &PageResultBase::OnClickGoLobby}, {.key = 10205, .icon = "Icon_Home"})
                         .root;
    PopWhenShown(button);
    group.SetActive(false);
    return group;
}

/// Three places in a row, each an `empty` socket under an `earned` icon that the page shows or hides.
std::vector<Ref<Sprite>> AddPlaces(Object& parent, const std::string& name, float y, const char* empty,
                                   const std::string& earned) {
    // Filled from left to right, so index 0 is the icon at x = -170. The sockets are not returned;
    // they stay visible, and a 120 wide icon fully covers its 112 wide socket.
    std::vector<Ref<Sprite>> icons;
    for (const float x : {-170.f, 0.f, 170.f}) {
        AddIcon(parent, "Socket", {{x, y}, {112, 112}}, empty).SetColor(Hex(0x606a80, 0.55f));
        icons.push_back(AddIcon(parent, name, {{x, y}, {120, 120}}, earned));
    }
    return icons;
}

// Returns the label alone, since the tile and its icon do not change. Tiles are 196 wide and their
// centres 212 apart, which leaves gaps of 16.
Label& AddGain(Object& panel, std::string name, float x, const char* icon) {
    Object& tile = AddPanel(panel, "Gain", {{x, -206}, {196, 176}}, "List_Bg").Obj();
    AddIcon(tile, "Icon", {{0, 36}, {80, 80}}, icon);
    return AddText(tile, std::move(name), {{0, -38}, {170, 62}}, {.fontSize = 46});
}

/// Returns the side's root, flag, level, name, result, tower icons, experience, gold and league points.
auto AddSide(Object& root, Tone tone) {
    const std::string team = tone == Tone::Blue ? "Blue" : "Red";
    // Object names are put together from this prefix, for instance "m_BlueExp", and match the page
    // fields they are wired to.
    const std::string field = "m_" + team;
    const float side = tone == Tone::Blue ? -1 : 1;
    // It waits well outside the widest window until the page slides it to the middle.
    Object& slide = AddGroup(root, team + "Root", {side * 2200, -24});
    // The panel is offset inside the sliding group, so the group's resting place is x = 0 for both
    // sides. Blue then covers -850 to -150 and red 150 to 850, which leaves 300 in the middle for
    // the versus emblem.
    Object& panel = AddPanel(slide, "Panel", {{side * 500, 0}, {700, 680}}).Obj();
    Object& banner = AddPanel(panel, "Banner", {{0, 326}, {780, 124}}, Toned("Ribbon", tone)).Obj();
    AddPanel(panel, "Well", {{0, -20}, {620, 164}}, "Panel_Well");

    Sprite& flag = AddFlag(panel, field + "Country", {{-80, 228}, {72, 54}});
    Label& level = AddText(panel, field + "Level", {{80, 228}, {200, 60}}, {.align = Align::Left});
    Label& name = AddText(banner, field + "Name", {{0, 12}, {600, 84}}, {.style = TextStyle::Title});
    Label& result = AddText(panel, field + "Result", {{0, 134}, {600, 130}}, {.style = TextStyle::Banner});
    const auto icons = AddPlaces(panel, field + "Icon", -20, "In_Tower_Icon_Gray", "In_Tower_Icon_" + team);
    // The order must match both std::tie lists in BuildPageBattleResult. Level, name, result and
    // the three gains are all labels, so swapping two of them would still compile and show values
    // in the wrong place.
    return std::tuple{&slide,
                      &flag,
                      &level,
                      &name,
                      &result,
                      icons,
                      &AddGain(panel, field + "Exp", -212, "Icon_Exp"),
                      &AddGain(panel, field + "Coin", 0, "Icon_Gold"),
                      &AddGain(panel, field + "LeaguePoint", 212, "Icon_Trophy")};
}

void BuildPageBattleResult(Object& root) {
    // Added before the widgets, because the button callbacks bind to it and its fields take the
    // references.
    auto& page = root.Add<PageBattleResult>();
    AddDim(root, 0.72f);
    ZoomIn(AddText(root, "Title", {{0, 450}, {1000, 110}},
                   {.key = 10203, .style = TextStyle::Title, .fontSize = 76})
               .Obj(),
           0);
    // The rays and the emblem share this group, so one switch shows or hides both.
    page.VS = AddGroup(root, "VS", {0, -10});
    AddRays(*page.VS, "Rays", {{0, 0}, {620, 620}});
    AddIcon(*page.VS, "Emblem", {}, "Versus");
    page.VS->SetActive(false);

    std::tie(page.BlueRoot, page.m_BlueCountry, page.m_BlueLevel, page.m_BlueName, page.m_BlueResult,
             page.m_BlueIcon, page.m_BlueExp, page.m_BlueCoin, page.m_BlueLeaguePoint) =
        AddSide(root, Tone::Blue);
    std::tie(page.RedRoot, page.m_RedCountry, page.m_RedLevel, page.m_RedName, page.m_RedResult,
             page.m_RedIcon, page.m_RedExp, page.m_RedCoin, page.m_RedLeaguePoint) = AddSide(root, Tone::Red);

    // The bonus appears with the lobby button, by when the page has withdrawn it from a league match.
    page.m_goGoLobby = AddLobbyButton(root, page);
    // Hung under the lobby group, which must therefore be assigned first. The lobby button ends at
    // x = 250 and this one starts at 340, so they do not touch.
    page.m_goGoAds = AddButton(*page.m_goGoLobby, "OnClickGoAds", {{560, kButtonRow}, {440, 116}},
                               {&page, &PageBattleResult::OnClickGoAds},
                               {.key = 10206, .icon = "Icon_Advert", .tone = Tone::Green})
                         .root;
}

void BuildPageMissionResult(Object& root) {
    auto& page = root.Add<PageMissionResult>();
    // Raised by 70 to make room for the lobby button, which hangs on the root instead. The sheet's
    // lower edge is at 70 - 350 = -280, and the button's upper edge at -446 + 65 = -381.
    Object& frame = AddGroup(root, "Sheet", {0, 70});
    Object& body = AddPopup(frame, {.size = {1240, 700}, .key = 10204}).body;
    // Slightly larger than the picture it frames, so a border of 22 to 23 shows all round. Both
    // must keep the same centre.
    AddInset(body, "Mount", {{-300, -10}, {530, 370}});
    page.BG = AddIcon(body, "BG", {{-300, -10}, {486, 324}}, "");
    page.Complete = AddIcon(body, "Complete", {{-100, -160}, {200, 217}}, "Stamp_Cleared");
    page.Complete->Obj().SetLocalRotation(Euler(0, 0, 12));

    // Carries the sideways offset for the right half of the sheet, so the result, the stars and
    // the coins can be placed around x = 0.
    Object& column = AddGroup(body, "Outcome", {290, 0});
    page.m_TxtResult =
        AddText(column, "m_TxtResult", {{0, 160}, {520, 150}}, {.style = TextStyle::Banner, .fontSize = 116});
    AddPanel(column, "Well", {{0, -14}, {540, 176}}, "Panel_Well");
    page.m_Icon = AddPlaces(column, "m_Icon", -14, "Icon_Star_Empty", "Icon_Star");
    page.m_IconCoin = AddIcon(column, "m_IconCoin", {{-66, -196}, {104, 104}}, "Gp_Icon");
    page.m_TxtCoin = AddText(column, "m_TxtCoin", {{66, -196}, {150, 96}}, {.fontSize = 72});
    page.m_goGoLobby = AddLobbyButton(root, page);
}

}  // namespace

// Has to run before a page is requested by one of these paths.
void RegisterResultPages() {
    Templates::Register("UI/Dialog/PageBattleResult", BuildPageBattleResult);
    Templates::Register("UI/Dialog/PageMissionResult", BuildPageMissionResult);
}

}  // namespace wl
