/*
 * Builds the ranking page: three tabs over one shared panel, with a scrolling list in each, and a
 * small menu for a tapped row. BuildRankPage adds the PageRank component first, because the
 * helpers bind their click handlers to it and store the widgets they make in its fields. The two
 * ranking tabs also get notices and a line of own figures, which conditions on the grid's child
 * count show or hide later. Only the first tab's content starts active.
 */
#include "content/ui/lobby/sub_page_parts.h"
#include "content/ui/lobby/sub_pages.h"
#include "lobby/rank/page_rank.h"
#include "lobby/rank/popup_friend_group.h"

namespace wl {
namespace {

using namespace Theme;
using namespace SubPage;

constexpr float kTabsWidth = 1160;
// Rows are 102 high in the row templates, so a step of 108 leaves a gap of 6 between them.
constexpr float kRowStep = 108;
// Boxes are given by centre and size: this one spans y 382 down to -270, which leaves room for the
// own line, whose plates begin at -280.
constexpr Box kRankingList{{0, 56}, {1640, 652}};
// Keeps the same top edge of 382 but runs down to -374, since the log has no own line below it.
constexpr Box kLogList{{0, 4}, {1640, 756}};

// The grid's name is passed separately because it does not follow from the suffix: "Log" goes with
// "m_MatchLog_Grid".
ListParts AddRows(Object& tab, const std::string& suffix, std::string gridName, const Box& box) {
    return AddList(tab, "m_ScrollView_" + suffix, box,
                   {.cell = {box.size.x, kRowStep},
                    .gridName = std::move(gridName),
                    .barName = "m_Scrollbar_" + suffix});
}

/// Stands in the middle of an empty list, under a picture.
Label& AddNotice(Object& parent, std::string name, int key, std::string icon) {
    Label& notice = AddText(parent, std::move(name), {{0, -60}, {1100, 130}},
                            {.key = key, .style = TextStyle::Body, .fontSize = 42});
    AddIcon(notice.Obj(), "Icon", {{0, 170}, {176, 176}}, std::move(icon));
    return notice;
}

/// The same, for a ranking that is empty while the season is on.
Label& AddEmptyNotice(Object& tab, std::string name, int key, const Grid& grid, const Label& seasonOff) {
    // Both captures refer to the caller's grid and label, not to copies, so those must live as
    // long as the condition is evaluated. The season notice wins: while it is active, an empty
    // grid does not bring up this one as well.
    const auto isEmpty = [&] { return grid.Obj().ChildCount() == 0 && !seasonOff.Obj().IsActiveSelf(); };
    return AddNotice(AddShownWhile(tab, "Empty", {}, isEmpty), std::move(name), key, "Icon_Trophy");
}

/// Holds the player's own figures, below a ranking that has rows.
Object& AddOwnLine(Object& tab, const Grid& grid) {
    // The figures hang on the row count alone, so they vanish with the last row, whatever the
    // reason for the empty grid.
    return AddShownWhile(tab, "OwnLine", {0, -328}, [&grid] { return grid.Obj().ChildCount() > 0; });
}

// Returns only the value label, which reads "-" until the page sets it. With x at -330 and 330 and
// a width of 620, the two plates end at -20 and 20, leaving 40 between them.
Label& AddOwnFigure(Object& line, std::string name, float x, int key, std::string icon) {
    Object& plate = AddPanel(line, "Own", {{x, 0}, {620, 96}}, "List_Bg_me").Obj();
    AddIcon(plate, "Icon", {{-250, 4}, {68, 68}}, std::move(icon));
    AddText(plate, "Caption", {{-60, 4}, {280, 60}}, {.key = key, .align = Align::Left, .fontSize = 36});
    return AddText(plate, std::move(name), {{180, 4}, {200, 66}},
                   {.text = "-", .align = Align::Right, .fontSize = 46});
}

void AddThisSeason(PageRank& page, Object& panel) {
    Object& tab = *(page.m_RankingTop = AddGroup(panel, "m_RankingTop"));
    const ListParts list = AddRows(tab, "Top", "m_RankTop_Grid", kRankingList);
    page.m_ScrollView_Top = list.view;
    page.m_Scrollbar_Top = list.bar;
    page.m_RankTop_Grid = list.grid;
    // Must be made before the empty notice, whose condition reads this label's active state.
    page.m_SeasonOffRank = AddNotice(tab, "m_SeasonOffRank", kSeasonOff, "Icon_Clock");
    page.m_Nodata_Top = AddEmptyNotice(tab, "m_Nodata_Top", kNobodyRanked, list.grid, *page.m_SeasonOffRank);
    Object& own = AddOwnLine(tab, list.grid);
    page.m_MyRank = AddOwnFigure(own, "m_MyRank", -330, kMyRank, "Icon_Crown");
    page.m_MyWins = AddOwnFigure(own, "m_MyWins", 330, kWinRate, "Icon_Battle");
}

void AddLastSeason(PageRank& page, Object& panel) {
    Object& tab = *(page.m_RankgMine = AddGroup(panel, "m_RankgMine"));
    const ListParts list = AddRows(tab, "Mine", "m_RankMine_Grid", kRankingList);
    page.m_ScrollView_Mine = list.view;
    page.m_Scrollbar_Mine = list.bar;
    page.m_RankMine_Grid = list.grid;
    page.m_SeasonOffPrev = AddNotice(tab, "m_SeasonOffPrev", kSeasonOff, "Icon_Clock");
    // The label is not kept in a page field; its condition alone decides when it shows.
    AddEmptyNotice(tab, "NoLastSeason", kNoLastSeason, list.grid, *page.m_SeasonOffPrev);
    Object& own = AddOwnLine(tab, list.grid);
    page.m_MyRankPrev = AddOwnFigure(own, "m_MyRankPrev", -330, kMyRank, "Icon_Crown");
    page.m_MyWinsPrev = AddOwnFigure(own, "m_MyWinsPrev", 330, kWinRate, "Icon_Battle");
    // Hidden from the start, so that only the first tab's content is visible before a tab is
    // tapped.
    tab.SetActive(false);
}

void AddMatchLog(PageRank& page, Object& panel) {
    Object& tab = *(page.m_MatchLog = AddGroup(panel, "m_MatchLog"));
    const ListParts list = AddRows(tab, "Log", "m_MatchLog_Grid", kLogList);
    page.m_ScrollView_Log = list.view;
    page.m_Scrollbar_Log = list.bar;
    page.m_MatchLog_Grid = list.grid;
    // Made without a condition, unlike the rankings' empty notices, so whether it shows is up to
    // the holder of m_Nodata_Battle.
    page.m_Nodata_Battle = AddNotice(tab, "m_Nodata_Battle", kNoMatches, "Icon_Battle");
    tab.SetActive(false);
}

void AddRankTabs(PageRank& page, Object& area) {
    // The order of these entries matters: the fields below are filled from tabs[0] to tabs[2] by
    // position.
    const auto tabs = AddTabs(area, TabRow(kTabsWidth),
                              {{"OnClickRaking",
                                kThisSeason,
                                {&page, &PageRank::OnClickRaking},
                                "Icon_Trophy",
                                "m_RankingTopTabLabel"},
                               {"OnClickRankMine",
                                kLastSeason,
                                {&page, &PageRank::OnClickRankMine},
                                "Icon_Crown",
                                "m_RankMineTabLabel"},
                               {"OnClickMatchLog",
                                kMatchLog,
                                {&page, &PageRank::OnClickMatchLog},
                                "Icon_Battle",
                                "m_MatchLogTabLabel"}});
    page.m_RankingTopTab = tabs[0].face;
    page.m_RankingTopTabLabel = tabs[0].caption;
    page.m_RankMineTab = tabs[1].face;
    page.m_RankMineTabLabel = tabs[1].caption;
    page.m_MatchLogTab = tabs[2].face;
    page.m_MatchLogTabLabel = tabs[2].caption;

    // The countdown is the first tab's second line.
    Object& caption = tabs[0].caption->Obj();
    // Raises the caption by 15 and shrinks its font to make room. The countdown is the caption's
    // child at -37, so it ends up 22 below the caption's old place and follows the caption if that
    // moves.
    caption.SetLocalPosition(caption.LocalPosition() + Vec3(0, 15, 0));
    tabs[0].caption->SetFontSize(34);
    page.m_SeasonTime = AddText(caption, "m_SeasonTime", {{0, -37}, {240, 36}},
                                {.style = TextStyle::InkBold, .color = kWhite, .fontSize = 26});
    AddTabNote(area, kTabsWidth, kRowNote);
}

/// A tap beside the menu closes it.
void AddRowMenu(PageRank& page, Object& area) {
    page.m_GoButtonGroup = AddGroup(area, "m_GoButtonGroup");
    auto& menu = page.m_GoButtonGroup->Add<PopupFriendGroup>();
    // The dim layer's hit area catches the taps that land beside the plate; its click closes the
    // menu.
    AddDim(*page.m_GoButtonGroup, 0).Obj().Get<HitArea>()->onClick.Add(&menu, &PopupFriendGroup::Close);
    Object& plate = AddPanel(*page.m_GoButtonGroup, "m_tfPopGroup", {.size = {760, 140}}, "Bubble").Obj();
    page.m_tfPopGroup = plate;
    PopWhenShown(plate);
    AddButton(plate, "OnClickOpenDeck", {{-182, 2}, {352, 100}}, {&menu, &PopupFriendGroup::OnClickOpenDeck},
              {.key = kViewDeck, .icon = "Icon_Deck", .tone = Tone::Blue});
    // This button is kept in the menu component, so the menu can reach it later; the deck button
    // needs only its handler.
    menu.m_BtnFriend =
        AddButton(plate, "OnClickFriend", {{182, 2}, {352, 100}}, {&menu, &PopupFriendGroup::OnClickFriend},
                  {.key = kAddFriend, .icon = "Icon_Friends", .tone = Tone::Green})
            .button;
    // The menu stays hidden until a row asks for it.
    page.m_GoButtonGroup->SetActive(false);
}

}  // namespace

PageRank& BuildRankPage(Object& root, Object& area) {
    auto& page = root.Add<PageRank>();
    AddRankTabs(page, area);
    Object& panel = AddTabbedPanel(area);
    AddThisSeason(page, panel);
    AddLastSeason(page, panel);
    AddMatchLog(page, panel);
    AddRowMenu(page, area);
    return page;
}

}  // namespace wl
