/*
 * Builds four dialogs and registers them as templates: the notice carousel, the event popup, the
 * question about skipping the tutorial, and the rules page. They share AddFrame, which binds the
 * close button to the component's own Close method. The notice pages come from one table, and the
 * event popup borrows an entry of it as its standing offer.
 */
#include "content/ui/lobby/lobby_ui.h"
#include "content/ui/theme/theme.h"
#include "engine/ui/picture.h"
#include "engine/world/templates.h"
#include "lobby/notices/page_game_tuto.h"
#include "lobby/notices/popup_event.h"
#include "lobby/notices/popup_notice.h"
#include "lobby/notices/popup_tuto.h"

namespace wl {
namespace {

using namespace Theme;

// One page of the carousel: a picture, and a title and text found through a single key.
struct Notice {
    int titleKey;  ///< The text has the next key.
    const char* picture;
};

// Keys go up by two because AddNotice uses titleKey + 1 for the text: the first notice takes 12082
// and 12083, the second 12084 and 12085. BuildEvent picks the second entry by index, so reordering
// the table changes the event popup as well.
constexpr Notice kNotices[] = {{12082, "League_107"}, {12084, "Gold_03"}, {12086, "Master_2"}};
constexpr Vec2 kNoticeSize{1120, 500};

void AddNotice(Object& parent, const Vec2& at, const Notice& notice) {
    Object& page = AddInset(parent, "Notice", {at, kNoticeSize}).Obj();
    AddRays(page, "Rays", {{-340, 0}, {430, 430}});
    AddIcon(page, "Picture", {{-340, 0}, {300, 320}}, notice.picture);
    AddText(page, "Title", {{200, 150}, {640, 90}},
            {.key = notice.titleKey, .style = TextStyle::InkBold, .align = Align::Left, .fontSize = 52});
    AddText(page, "Text", {{200, -50}, {640, 290}},
            {.key = notice.titleKey + 1, .style = TextStyle::Ink, .align = Align::TopLeft, .fontSize = 42});
}

/// The neighbouring pages show at the edges, which invites the drag.
Carousel& AddCarousel(Object& body, std::string name) {
    const Vec2 size{1400, kNoticeSize.y + 10};
    // The cell is 1150 wide in a view of 1400, so the padding below comes to 125. It lets the
    // first and last pages reach the middle too. With 15 of spacing on either side of a page,
    // about 110 of each neighbour shows.
    const Vec2 cell{kNoticeSize.x + 30, size.y};
    Object& object = AddGroup(body, std::move(name), {0, 90});
    auto& view = object.Add<ScrollView>(
        ScrollViewDef{.size = size, .axis = ScrollAxis::Horizontal, .padding = (size.x - cell.x) / 2});
    Object& pages = view.Content().AddChild("Pages");
    pages.Add<Grid>(GridDef{.cell = cell, .columns = 0, .align = Align::Left});
    // The position is left at zero because the grid lays the pages out.
    for (const Notice& notice : kNotices) AddNotice(pages, {}, notice);
    // Sits on the same object as the scroll view, and is added after the pages exist so that it
    // can be given their parent.
    return object.Add<Carousel>(pages);
}

// Works for any component with a Close method, which is why the popups here and PageGameTuto can
// share it. It returns the body for the caller to fill.
template <class Popup>
Object& AddFrame(Object& root, Popup& popup, const Vec2& size, int key) {
    return AddPopup(root,
                    {.size = size, .key = key, .onClose = {&popup, &Popup::Close}, .closeName = "Close"})
        .body;
}

void BuildNotices(Object& root) {
    auto& popup = root.Add<PopupNotice>();
    Object& body = AddFrame(root, popup, {1480, 880}, 12080);
    // Both carousels lie at the same spot with the same notices, and neither is hidden here, so
    // the choice between them is left to the popup.
    popup.center_kr = AddCarousel(body, "center_kr");
    popup.center_en = AddCarousel(body, "center_en");
    popup.m_ChkText1 = AddText(body, "m_ChkText1", {{0, -202}, {1340, 44}}, {.style = TextStyle::Hint});
    popup.m_ChkText2 = AddText(body, "m_ChkText2", {{-220, -308}, {880, 90}},
                               {.style = TextStyle::Body, .align = Align::Left});
    AddButton(body, "OnClickButton", {{460, -312}, {420, 116}}, {&popup, &PopupNotice::OnClickButton},
              {.key = 12081, .icon = "Icon_Shop"});
}

void BuildEvent(Object& root) {
    auto& popup = root.Add<PopupEvent>();
    Object& body = AddFrame(root, popup, {1240, 800}, 12088);
    // A downloaded picture would cover the standing offer.
    const Vec2 at{0, 50};
    AddNotice(body, at, kNotices[1]);
    // Same place and size as the offer, and added after it, so a picture hides it completely;
    // until then the offer is what shows.
    popup.m_uiTexture = AddGroup(body, "m_uiTexture", at).Add<Picture>(WidgetDef{.size = kNoticeSize});

    Object& box = AddIcon(body, "OnClickCheck1", {.at = {-510, -280}}, "Check_Box").Obj();
    MakeTappable(box, {}, {&popup, &PopupEvent::OnClickCheck1});
    // A child of the box, so the tick can be shown or hidden while the box stays and keeps taking
    // taps.
    popup.m_Check1 = AddIcon(box, "m_Check1", {{6, 6}, {76, 76}}, "Icon_Check_Green").Obj();
    popup.m_ChkText = AddText(body, "m_ChkText", {{50, -280}, {1000, 80}},
                              {.style = TextStyle::Body, .align = Align::Left});
}

void BuildSkipTutorial(Object& root) {
    auto& popup = root.Add<PopupTuto>();
    // The title uses the same text key as the button for PopupSystem::OnClickTuto in the options
    // popup, so a change to that text shows in both places.
    Object& body = AddFrame(root, popup, {1000, 600}, 12065);
    AddText(AddInset(body, "Inset", {{0, 50}, {890, 280}}).Obj(), "Text", {.size = {800, 230}},
            {.key = 12070, .style = TextStyle::Ink, .fontSize = 40});
    AddButton(body, "OnSkip", {{0, -182}, {400, 120}}, {&popup, &PopupTuto::OnSkip}, {.key = 12032});
}

void BuildRules(Object& root) {
    auto& page = root.Add<PageGameTuto>();
    AddBackdrop(root);
    Object& body = AddFrame(root, page, {1240, 560}, 12071);
    // Guide and text are added inside this inset, so the page can show or hide the step through
    // one reference. It is set first because the next lines go through it.
    page.m_Step1 = AddInset(body, "m_Step1", {{0, -16}, {1130, 400}}).Obj();
    AddIcon(*page.m_Step1, "Guide", {{-380, 0}, {290, 326}}, "Master_1");
    AddText(*page.m_Step1, "Text", {{160, 0}, {720, 340}},
            {.key = 527, .style = TextStyle::Ink, .fontSize = 40});
}

}  // namespace

void RegisterNotices() {
    Templates::Register("UI/Dialog/PopupNotice", BuildNotices);
    Templates::Register("UI/Dialog/PopupEvent", BuildEvent);
    Templates::Register("UI/Dialog/PopupTuto", BuildSkipTutorial);
    Templates::Register("UI/Dialog/PageGameTuto", BuildRules);
}

}  // namespace wl
