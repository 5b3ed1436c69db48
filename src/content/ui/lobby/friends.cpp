/*
 * Builds the friends popup and the row that stands for one friend in its lists. BuildFriends adds
 * PopupFriend and passes it to helpers that create the tabs, the friend list, the search and the
 * menu, store their widgets in it and bind its handlers. The friend list and the search share one
 * area of the popup's body, and the search starts hidden. The rows are a template of their own,
 * registered beside the popup, and carry their own component and callbacks.
 */
#include "content/ui/lobby/lobby_ui.h"
#include "content/ui/lobby/popup_parts.h"
#include "core/ui/kt_button.h"
#include "engine/world/templates.h"
#include "lobby/friends/popup_friend.h"
#include "lobby/friends/ui_friend_bar.h"

namespace wl {
namespace {

using namespace Theme;

constexpr Vec2 kRowSize{1284, 128};
// Leaves 56 units beyond the row's width, which gives the scroll bar room.
constexpr float kListWidth = kRowSize.x + 56;

Object& AddHiddenGroup(Object& parent, std::string name, const Vec2& at = {}) {
    Object& group = AddGroup(parent, std::move(name), at);
    group.SetActive(false);
    return group;
}

void AddPresence(Object& mark, std::string icon, int key, const Color& color) {
    AddIcon(mark, "Light", {{-222, -24}, {30, 30}}, std::move(icon));
    AddText(mark, "Text", {{-100, -24}, {200, 38}},
            {.key = key, .style = TextStyle::Hint, .align = Align::Left, .color = color});
}

// The three groups share the right end of the row and would overlap, so they start hidden and
// should be shown one at a time. The invite button, for example, covers x from 360 to 620 and the
// answers 404 to 616.
void AddRowActions(Object& root, UIFriendBar& row) {
    row.m_goGrade = AddHiddenGroup(root, "m_goGrade", {560, 3});
    AddIcon(*row.m_goGrade, "Arrow", {.size = {56, 56}}, "Icon_Right");

    row.m_goInvite = AddHiddenGroup(root, "m_goInvite", {490, 0});
    AddButton(*row.m_goInvite, "OnClickInvite", {.size = {260, 98}}, {&row, &UIFriendBar::OnClickInvite},
              {.key = 12105, .icon = "Icon_Plus", .tone = Tone::Green});

    row.m_goRequest = AddHiddenGroup(root, "m_goRequest", {510, 0});
    // Click callbacks carry no argument, so this wraps the choice in one: 1 accepts and 0
    // declines. The choice is captured by value because the callback runs long after this call has
    // returned.
    const auto answer = [&row](int choice) {
        return Callback<>{&row, [&row, choice] { row.OnClickRequest(choice); }};
    };
    AddIconButton(*row.m_goRequest, "OnClickRequest", {-58, 0}, answer(1), "Icon_Check", Tone::Green, 96);
    AddIconButton(*row.m_goRequest, "OnClickRequest", {58, 0}, answer(0), "Icon_Cross", Tone::Red, 96);
}

void BuildFriendBar(Object& root) {
    auto& row = root.Add<UIFriendBar>();
    Object& face = AddPanel(root, "OnClickSlot", {.size = kRowSize}, "List_Bg_me").Obj();
    face.Add<HitArea>().onClick.Add(&row, &UIFriendBar::OnClickSlot);
    // Same size as the face and added after it, so it hides the online look while active. It must
    // come before the name, flag and league widgets, or it would cover them too.
    row.m_goOfflineBg = AddPanel(root, "m_goOfflineBg", {.size = kRowSize}, "List_Bg").Obj();
    AddPresence(*row.m_goOfflineBg, "Icon_Offline", 12110, kMist);
    // The online mark needs a group of its own, since the face beneath it stays. The offline mark
    // is a child of its plate and goes with it.
    row.m_goOnlineMark = AddGroup(root, "m_goOnlineMark");
    AddPresence(*row.m_goOnlineMark, "Icon_Online", 12109, kWhite);

    row.m_sprCountry = AddFlag(root, "m_sprCountry", {{-560, 3}, {88, 66}});
    row.m_lbNickname = AddText(root, "m_lbNickname", {{-226, 24}, {520, 54}}, {.align = Align::Left});
    // Starts at x = -486 like the nickname above it, and ends at -286, short of the presence light
    // at -237.
    row.m_lbLevel = AddText(root, "m_lbLevel", {{-386, -24}, {200, 40}},
                            {.style = TextStyle::Small, .align = Align::Left, .color = kGold});
    row.m_sprGrade = AddIcon(root, "m_sprGrade", {{110, 3}, {96, 96}}, "League_101");
    row.m_lbLeaguePoint = AddText(root, "m_lbLeaguePoint", {{252, 3}, {170, 56}}, {.align = Align::Left});
    AddRowActions(root, row);
}

void AddFriendTabs(Object& body, PopupFriend& popup) {
    const auto tabs = AddTabs(body, {{0, 324}, {kListWidth - 60, 96}},
                              {{.name = "OnClickTabs", .key = 12100, .icon = "Icon_Friends"},
                               {.name = "OnClickTabs", .key = 12101, .icon = "Icon_Mail"},
                               {.name = "OnClickTabs", .key = 12102, .icon = "Icon_Search"}});
    // An index one past the last tab selects none of them. This has to happen before KtButton is
    // added below.
    SelectTab(tabs, tabs.size());  // Each takes its present look for the one that is not selected.
    for (const ButtonParts& parts : tabs) {
        auto& tab = parts.root.Add<KtButton>();
        tab.m_Sprite = parts.face;
        tab.m_Label = parts.caption;
        // The list's size before the push gives the indices 0, 1 and 2, by which OnClickTabs tells
        // the tabs apart.
        tab.nIndex = static_cast<int>(popup.m_BtnTabs.size());
        tab.OnButtonEvent.Add(&popup, &PopupFriend::OnClickTabs);
        popup.m_BtnTabs.push_back(tab);
    }
}

void AddFriendList(Object& body, PopupFriend& popup) {
    popup.m_goList = AddGroup(body, "m_goList");
    // Covers the same box as the well that BuildFriends adds, so the list draws none itself. About
    // five rows of 134 fit into the height of 680.
    const ListParts list =
        AddList(*popup.m_goList, "m_ScrollView", {{0, -62}, {kListWidth, 680}},
                {.cell = kRowSize + 6.f, .gridName = "m_Grid", .barName = "m_Scrollbar", .well = false});
    popup.m_ScrollView = list.view;
    popup.m_Grid = list.grid;
    popup.m_Scrollbar = list.bar;
}

void AddSearch(Object& body, PopupFriend& popup) {
    Object& search = AddHiddenGroup(body, "m_goSearchList");
    popup.m_goSearchList = search;
    // Shared by the input's submit and the button, so both ways start the same search.
    const Callback<> onSearch{&popup, &PopupFriend::OnClickSearch};
    popup.m_Input =
        AddTextInput(search, "m_Input", {{-176, 208}, {950, 92}}, {.placeholderKey = 12103, .maxLength = 24})
            .input;
    popup.m_Input->onSubmit.Add(onSearch);
    AddButton(search, "OnClickSearch", {{478, 204}, {320, 104}}, onSearch,
              {.key = 12102, .icon = "Icon_Search"});

    // Ends at y = -402 like the friend list but reaches up to 150 instead of 278, which leaves the
    // space above for the input and its button.
    const ListParts list = AddList(
        search, "m_SearchView", {{0, -126}, {kListWidth, 552}},
        {.cell = kRowSize + 6.f, .gridName = "m_GridSearch", .barName = "m_ScrSearch", .well = false});
    popup.m_SearchView = list.view;
    popup.m_GridSearch = list.grid;
    popup.m_ScrSearch = list.bar;
}

// It opens leftward from the row's end, and a tap anywhere else puts it away.
void AddFriendMenu(Object& root, PopupFriend& popup) {
    // Binds the number of a menu entry, in the same way as the answers of a friend row.
    const auto press = [&popup](int button) {
        return Callback<>{&popup, [&popup, button] { popup.OnClickButtonGroup(button); }};
    };
    popup.m_goButtonGroup = AddHiddenGroup(root, "m_goButtonGroup");
    // Added before the menu so that it lies beneath it: taps on the entries reach the buttons, and
    // those beside the menu count as kDismiss.
    AddDim(*popup.m_goButtonGroup, 0.25f).Obj().Get<HitArea>()->onClick.Add(press(PopupFriend::kDismiss));
    // Holds the menu but not the dimming, so the menu can be moved to a row while the dimming
    // stays in place.
    popup.m_tfPopGroup = AddGroup(*popup.m_goButtonGroup, "m_tfPopGroup");

    Object& menu = AddPanel(*popup.m_tfPopGroup, "Menu", {{-240, -4}, {660, 196}}).Obj();
    PopWhenShown(menu);
    const Vec2 size{196, 144};
    AddButton(menu, "OnClickButtonGroup", {{-206, 2}, size}, press(PopupFriend::kBattle),
              {.key = 12106, .icon = "Icon_Battle"});
    AddButton(menu, "OnClickButtonGroup", {{0, 2}, size}, press(PopupFriend::kCard),
              {.key = 12107, .icon = "Icon_Deck", .tone = Tone::Blue});
    AddButton(menu, "OnClickButtonGroup", {{206, 2}, size}, press(PopupFriend::kRemove),
              {.key = 12108, .icon = "Icon_Trash", .tone = Tone::Red});
}

void BuildFriends(Object& root) {
    auto& popup = root.Add<PopupFriend>();
    const PopupParts parts = AddPopup(
        root,
        {.size = {1440, 930}, .key = 12100, .onClose = {&popup, &PopupFriend::Close}, .closeName = "Close"});
    popup.m_TwScale = AddOpeningTween(parts);
    AddFriendTabs(parts.body, popup);
    // One well serves both lists. It goes in before them so that the rows are drawn on top.
    AddPanel(parts.body, "Well", {{0, -62}, {kListWidth, 680}}, "Panel_Well");
    AddFriendList(parts.body, popup);
    AddSearch(parts.body, popup);
    popup.m_goNoData = AddEmptyNotice(parts.body, "m_goNoData", {0, -80}, "Icon_Friends", 12104);
    // Goes on the root, not the body, and comes last, so that its dimming covers the whole popup.
    AddFriendMenu(root, popup);
}

}  // namespace

void RegisterFriends() {
    Templates::Register("UI/Dialog/PopupFriend", BuildFriends);
    Templates::Register("UI/Component/UIFriendBar", BuildFriendBar);
}

}  // namespace wl
