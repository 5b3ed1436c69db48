/*
 * Builds the main page: backdrop, four sub-pages, the tab rail on the left, the top bar and the
 * tour overlay. PageMain is added to the root first, because the helpers store their widgets in it
 * and bind buttons to its methods. The sub-pages are built up front and kept inactive except the
 * deck page, so changing tabs needs no building. Badges, the chat hint and the tour also start
 * hidden and are left for the page to show.
 */
#include "content/ui/lobby/lobby_ui.h"
#include "content/ui/lobby/sub_pages.h"
#include "content/ui/theme/theme.h"
#include "core/common/settings.h"
#include "engine/world/templates.h"
#include "lobby/deck/page_lobby.h"
#include "lobby/main/page_main.h"
#include "lobby/mission/page_mission.h"
#include "lobby/rank/page_rank.h"
#include "lobby/shop/page_shop.h"

namespace wl {
namespace {

using namespace Theme;

// The middle of the room left for a sub-page, right of the rail and below the top bar, measured
// from the main page's origin.
constexpr Vec2 kSubPageMiddle{100, -70};
constexpr float kBarHeight = 136;
constexpr float kRailX = -850;

/// A sub-page's own origin is the screen's bottom left corner.
template <class Build, class... Args>
auto& AddSubPage(Object& root, std::string name, Build build, Args... args) {
    Object& subPage = root.AddChild(std::move(name), PageMain::SubPageShow);
    // Subtracting the sub-page's own offset cancels it out, so while the sub-page stands at
    // SubPageShow the area's centre lies at kSubPageMiddle in the main page's coordinates. Without
    // that the contents would be shifted by SubPageShow.
    auto& page =
        build(subPage, AddGroup(subPage, "Area", kSubPageMiddle - Vec2(PageMain::SubPageShow)), args...);
    // Switched off after the build, so the builder works on an active object. The reference
    // returned stays usable for switching it on.
    subPage.SetActive(false);
    return page;
}

void AddSubPages(Object& root, PageMain& page) {
    page.m_PageLobby =
        AddSubPage(root, "PageLobby", BuildDeckPage, Callback<>{&page, &PageMain::ShowLobbyInfo});
    page.m_PageShop = AddSubPage(root, "PageShop", BuildShopPage);
    page.m_PageRank = AddSubPage(root, "PageRank", BuildRankPage);
    page.m_PageMission = AddSubPage(root, "PageMission", BuildMissionPage);
    // AddSubPage leaves its page inactive, so the first one to be seen is switched on by hand.
    page.m_PageLobby->Obj().SetActive(true);
}

void AddTabRail(Object& root, PageMain& page) {
    Object& rail = AddGroup(root, "Tabs", {kRailX, 0});
    float y = 294;
    // Adds a tab at the current height and moves down by 178, so the order of the calls is the
    // order on screen: 294, 116, -62 and -240. The tabs are 172 high, which leaves 6 between them.
    // The advert button and version text have fixed heights below and would not move for a fifth
    // tab.
    const auto addTab = [&](const char* name, void (PageMain::*onClick)(), int key, const char* icon) {
        const ButtonParts tab = AddButton(rail, name, {{0, y}, {184, 172}}, {&page, onClick},
                                          {.key = key, .icon = icon, .sprite = "Lobby_Icon_Bg"});
        y -= 178;
        // The page gets the tab's face rather than its root, as a sprite reference through which
        // the look of the tab can be changed.
        return Ref<Sprite>(tab.face);
    };
    page.m_BtnLobby = addTab("OnClickLobby", &PageMain::OnClickLobby, 12010, "Icon_Deck");
    page.m_BtnShop = addTab("OnClickShop", &PageMain::OnClickShop, 12011, "Icon_Shop");
    page.m_BtnRank = addTab("OnClickRanking", &PageMain::OnClickRanking, 12012, "Icon_Rank");
    page.m_BtnMission = addTab("OnClickMission", &PageMain::OnClickMission, 12013, "Icon_Missions");

    AddButton(rail, "OnClickAds", {{0, -422}, {184, 140}}, {&page, &PageMain::OnClickAds},
              {.key = 12014, .icon = "Icon_Advert", .tone = Tone::Green});
    page.m_Version =
        AddText(rail, "m_Version", {{0, -512}, {184, 34}}, {.style = TextStyle::Small, .fontSize = 22});
}

void AddProfile(Object& bar, PageMain& page) {
    page.m_League = AddIcon(bar, "m_League", {{-885, 2}, {116, 116}}, "League_101");
    page.m_Nickname = AddText(bar, "m_Nickname", {{-640, 28}, {350, 54}}, {.align = Align::Left});
    page.m_Level = AddText(bar, "m_Level", {{-765, -24}, {100, 44}},
                           {.style = TextStyle::Small, .align = Align::Left, .color = kGold, .fontSize = 32});
    page.m_ExpProgress = AddProgressBar(bar, "m_ExpProgress", {{-590, -24}, {240, 40}});
    page.m_ExpText =
        AddText(bar, "m_ExpText", {{-590, -23}, {220, 36}}, {.style = TextStyle::Small, .fontSize = 24});
}

void AddBalances(Object& bar, PageMain& page) {
    page.m_League_Point = AddCounter(bar, "m_League_Point", {{-340, 2}, {180, 60}}, "Icon_Trophy");
    page.m_Gem = AddCounter(bar, "m_Gem", {{-128, 2}, {180, 60}}, "Icon_Gem");
    page.m_Gold = AddCounter(bar, "m_Gold", {{94, 2}, {200, 60}}, "Icon_Gold");

    Object& pass = AddPanel(bar, "m_AdsObject", {{284, 2}, {156, 80}}, "Panel_Well").Obj();
    // The whole panel is stored besides its two texts, so the page can show or hide them together.
    page.m_AdsObject = pass;
    page.m_NoAdsTitle =
        AddText(pass, "m_NoAdsTitle", {{0, 15}, {140, 36}}, {.style = TextStyle::Small, .color = kGreen});
    page.m_NoAdsDate =
        AddText(pass, "m_NoAdsDate", {{0, -17}, {144, 28}}, {.style = TextStyle::Hint, .fontSize = 20});
}

Object& AddNewMark(Object& button, std::string name) {
    Object& mark = AddBadge(button, std::move(name), {30, 34}).root;
    mark.SetLocalScale(Vec3(0.8f));
    mark.SetActive(false);
    return mark;
}

/// It hangs from its top edge, so that it grows out of the button, and is no taller than the room between the
/// top bar and the deck editor's panels.
Object& AddChatHint(Object& button) {
    Object& hint = AddGroup(button, "m_Discode_Description", {0, -40});
    hint.Add<ScaleTween>(Vec3(0), Vec3(1), TweenDef{.seconds = 0.3f, .easing = Easing::Overshoot});
    // The bubble is turned upside down by the rotation below. The text is therefore added to the
    // hint and not to the bubble, or it would be upside down too.
    Object& bubble = AddBubble(hint, "Bubble", {{0, -50}, {540, 60}}).Obj();
    bubble.SetLocalRotation(Euler({0, 0, 180}));
    AddText(hint, "Text", {{0, -51}, {500, 46}}, {.key = 12015, .style = TextStyle::Ink, .fontSize = 26});
    hint.SetActive(false);
    return hint;
}

// The buttons run from left to right in the order of the calls.
void AddBarButtons(Object& bar, PageMain& page) {
    float x = 324;
    const auto add = [&](const char* name, void (PageMain::*onClick)(), const char* icon) -> Object& {
        // The step comes before the use, so the first button lands at 420 and the sixth at 900.
        // Steps of 96 with a size of 92 leave gaps of 4, and the last button ends at 946, just
        // inside the 960 of half a 1920 wide layout.
        x += 96;
        return AddIconButton(bar, name, {x, 0}, {&page, onClick}, icon, Tone::Blue, 92).root;
    };
    add("ShowTutorial", &PageMain::ShowTutorial, "Icon_Help");
    page.m_Discode_Description = AddChatHint(add("OnclickDiscode", &PageMain::OnclickDiscode, "Icon_Chat"));
    add("OnClickHRM", &PageMain::OnClickHRM, "Icon_Notice");
    page.m_Friend_New =
        AddNewMark(add("OnclickFriend", &PageMain::OnclickFriend, "Icon_Friends"), "m_Friend_New");
    page.m_Mail_New = AddNewMark(add("OnclickPost", &PageMain::OnclickPost, "Icon_Mail"), "m_Mail_New");
    add("OnclickSystem", &PageMain::OnclickSystem, "Icon_Options");
}

void AddTopBar(Object& root, PageMain& page) {
    Object& bar = AddGroup(root, "TopBar");
    // With a bar height of 136 the offset is 8 - 68 = -60. The ground is 144 high and sits 6
    // lower, so it reaches 6 past the screen's top edge and leaves no gap there.
    bar.Add<ScreenAnchor>(Align::Top, Vec2(0, 8 - kBarHeight / 2));
    AddPanel(bar, "Ground", {{0, -6}, {1920, kBarHeight + 8}}, "Bar_Bg").Obj().Add<ScreenCover>(Cover::Width);
    AddProfile(bar, page);
    AddBalances(bar, page);
    AddBarButtons(bar, page);
}

void BuildPageMain(Object& root) {
    auto& page = root.Add<PageMain>();
    // The parts are joined as they stand, so imageUrl has to end with a slash.
    page.EventUrl = Settings::Current().imageUrl + "drav_event/index.html";
    AddBackdrop(root, Hex(0xa9b6c8));
    AddSubPages(root, page);
    AddTabRail(root, page);
    AddTopBar(root, page);
    // Added last, after the bar, rail and sub-pages that it has to lie over.
    AddLobbyTour(root, page);
}

}  // namespace

void RegisterMainPage() { Templates::Register("UI/Dialog/PageMain", BuildPageMain); }

}  // namespace wl
