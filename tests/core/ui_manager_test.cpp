/*
 * Tests UIManager with the real UI root: its stacks of pages and popups, the dialogs it makes once
 * and keeps, the back key, toasts and the message popup, and last the tab button. The fixture
 * registers plain dialogs under the template paths that the manager loads, then builds the root.
 * Most checks read the names of the dialogs on screen from back to front, so they cover stacking
 * order as well as visibility.
 */
#include "core/ui/ui_manager.h"

#include "base/enum_names.h"
#include "core/tables/catalogue.h"
#include "core/ui/kt_button.h"
#include "core/ui/toast_message.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "lobby/popups/popup_message.h"
#include "support/game_test.h"

namespace wl {
namespace {

using enum EUIDialog;

// Counts its openings, to tell a real opening from a call that changed nothing. onClose runs after
// the base class has closed the dialog, so a test can tear things down from inside a close.
class PlainDialog : public UIBase {
public:
    void Open() override {
        UIBase::Open();
        ++opened;
    }
    void Close() override {
        UIBase::Close();
        if (onClose) onClose();
    }

    int opened = 0;
    std::function<void()> onClose;
};

/// The real UI root, with blank pages that fill the middle of the screen.
class UIManagerTest : public GameTest {
protected:
    UIManagerTest() {
        TORVA::TBL::LoadBuiltTables();
        for (const EUIDialog eDialog : {PageMain, PageLogin, PageMatching, PopupSystem, PopupFriend}) {
            // The path is built from the value's name, as in "UI/Dialog/PageMain". PagePrepare is
            // not among them, which the failed opening in the first test relies on.
            Templates::Register("UI/Dialog/" + EnumName(eDialog), [](Object& root) {
                root.Add<PlainDialog>();
                root.Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = {400, 400}});
            });
        }
        m_ui.InitUIRoot();
    }

    /// The dialogs on screen, from back to front.
    std::string Shown() {
        // The step lets pending changes take effect first. Dialogs that are made but closed are
        // not found, so they don't appear in the result.
        Step();
        std::string names;
        for (const auto& dialog : World::FindComponents<UIBase>()) names += dialog->Obj().Name() + " ";
        return names;
    }

    UIManager& m_ui = UIManager::Instance();
};

TEST_F(UIManagerTest, PagesStack) {
    // Getting a page makes it without opening it, so nothing shows yet.
    const auto main = m_ui.GetPage<PlainDialog>(PageMain);
    EXPECT_EQ(Shown(), "");

    m_ui.OpenStackPage(PageMain);
    // Opening the page that is already on top does nothing in this form, while the typed form
    // below opens it again and raises the count to 2.
    m_ui.OpenStackPage(PageMain);
    EXPECT_EQ(main->opened, 1);
    EXPECT_EQ(m_ui.OpenStackPage<PlainDialog>(PageMain), main);
    EXPECT_EQ(main->opened, 2);

    m_ui.OpenStackPage(PageLogin);
    EXPECT_TRUE(Sees("Page/PageLogin") && !Sees("PageMain"));
    // An opening that fails must leave the stack alone, so PageLogin stays the current page.
    EXPECT_FALSE(m_ui.OpenStackPage<PlainDialog>(PagePrepare));
    EXPECT_TRUE(TakeError("Resource Load Error. Path:UI/Dialog/PagePrepare"));
    EXPECT_EQ(m_ui.GetCurPage(), PageLogin);

    m_ui.CloseStackPage(PageLogin);
    // The last page of the stack cannot be closed, so the screen is never without one.
    m_ui.CloseStackPage(PageMain);
    EXPECT_EQ(Shown(), "PageMain ");

    // Clearing empties the stack and forgets the dialogs made so far, so the next request builds a
    // new page.
    m_ui.Clear();
    EXPECT_EQ(m_ui.GetCurPage(), End);
    EXPECT_NE(m_ui.GetPage<PlainDialog>(PageMain), main);
}

TEST_F(UIManagerTest, OpeningAPageBelowLiftsItToTheTop) {
    // The second PageMain moves the existing entry instead of adding one. The order becomes
    // PageLogin, PageMatching, PageMain, and closing from the top uncovers the others in turn.
    for (const EUIDialog ePage : {PageMain, PageLogin, PageMatching, PageMain}) m_ui.OpenStackPage(ePage);
    m_ui.CloseStackPage(PageMain);
    EXPECT_EQ(Shown(), "PageMatching ");
    m_ui.CloseStackPage(PageMatching);
    EXPECT_EQ(Shown(), "PageLogin ");
    EXPECT_EQ(m_ui.GetCurPage(), PageLogin);
}

TEST_F(UIManagerTest, ADialogIsMadeOnceAndAGaugeOnEveryCall) {
    const Ref<UIBase> popup = m_ui.GetPopup(PopupSystem);
    const int objects = World::ObjectCount();
    EXPECT_EQ(m_ui.GetPopup(PopupSystem), popup);
    EXPECT_EQ(World::ObjectCount(), objects);

    const Ref<Object> first = m_ui.LoadHUD(EUIHUD::HPGauge);
    // The number of objects in one gauge; a second gauge must add as many again, which proves that
    // it is not shared.
    const int gauge = World::ObjectCount() - objects;
    const Ref<Object> second = m_ui.LoadHUD(EUIHUD::HPGauge);
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(World::ObjectCount() - objects, 2 * gauge);
    EXPECT_EQ(first->Parent(), World::Find("UIRoot")->FindChild("HUD"));
    const Template* slot = m_ui.LoadComponent(EUIComponent::MailSlot);
    EXPECT_TRUE(slot && m_ui.LoadComponent(EUIComponent::MailSlot) == slot);
}

TEST_F(UIManagerTest, PopupsStackAndTheLastOpenedIsInFront) {
    m_ui.OpenStackPopup(PopupSystem);
    m_ui.OpenStackPopup(PopupFriend);
    // The popup stack hides what lies below its top. Calling Open() on the popups directly, as
    // further down, leaves both on screen in the order of opening.
    EXPECT_TRUE(Sees("Popup/PopupFriend") && !Sees("PopupSystem"));
    m_ui.CloseStackPopup(PopupFriend);
    EXPECT_EQ(Shown(), "PopupSystem ");
    m_ui.CloseStackPopup(PopupSystem);
    EXPECT_EQ(Shown(), "");

    m_ui.GetPopup(PopupSystem)->Open();
    m_ui.GetPopup(PopupFriend)->Open();
    EXPECT_EQ(Shown(), "PopupSystem PopupFriend ");
    // One call deals with both open popups and returns false because it had something to close;
    // the next finds nothing open and returns true.
    EXPECT_FALSE(m_ui.IsOpenEscapePopup());
    EXPECT_TRUE(m_ui.IsOpenEscapePopup());
}

TEST_F(UIManagerTest, TheBackKeySurvivesPopupsAndTheManagerGoingAway) {
    const auto first = m_ui.OpenStackPopup<PlainDialog>(PopupSystem);
    const auto second = m_ui.GetPopup(PopupFriend);
    second->Open();
    // The manager has already made the toast, so it now has to cope with a dialog that is gone.
    m_ui.GetPopup(EUIDialog::ToastMessage)->Obj().Destroy();
    Step();
    // Closing the first popup destroys the second and then the manager itself, all while the
    // manager's own call is still running. From then on m_ui must not be used; Shown() only looks
    // at the world.
    first->onClose = [&] {
        second->Obj().Destroy();
        m_ui.Clear();
        m_ui.Obj().Destroy();
    };
    EXPECT_FALSE(m_ui.IsOpenEscapePopup());
    EXPECT_EQ(Shown(), "");
}

TEST_F(UIManagerTest, ToastsFadeInTurnAndClosingDropsTheRest) {
    m_ui.OpenToastMsg("one");
    m_ui.OpenToastMsg("two");
    const auto toast = m_ui.GetPopup<wl::ToastMessage>(EUIDialog::ToastMessage);
    // The waits add up to 0.5, 2, 3.5 and 6 seconds. A toast fades in for 1 second, stays for 2
    // and fades out for 1, so it is at half strength at 0.5 and 3.5. The second starts at 4 and is
    // full at 6.
    const std::tuple<double, const char*, float> moments[] = {
        {0.5, "one", 0.5f}, {1.5, "one", 1}, {1.5, "one", 0.5f}, {2.5, "two", 1}};
    for (const auto& [seconds, text, alpha] : moments) {
        Wait(seconds);
        EXPECT_EQ(Text("m_lbText"), text);
        EXPECT_NEAR(toast->m_sprMsgBg->Alpha(), alpha, 0.08);
    }
    Wait(2.3);
    EXPECT_EQ(Shown(), "");

    m_ui.OpenToastMsg("cut off");
    m_ui.OpenToastMsg("dropped");
    // Closing drops the toast on screen and the one waiting behind it, so "three" shows at once
    // instead of after them.
    toast->Close();
    m_ui.OpenToastMsg("three");
    Wait(2);
    EXPECT_EQ(Text("m_lbText"), "three");
    Wait(2.3);
    EXPECT_EQ(Shown(), "");
}

// A notice that replaces an invitation does not accept it: nobody joins a room unasked.
TEST_F(UIManagerTest, AMessageRunsOnlyTheActionOfTheFormThatShows) {
    std::string done;
    const auto popup = m_ui.GetPopup<wl::PopupMessage>(EUIDialog::PopupMessage);
    // Both forms share one PopupMessage, so setting one has to discard the action of the other.
    const auto notice = [&] { m_ui.SetErrorMessage("notice", [&] { done += "notice "; }); };
    const auto invite = [&] {
        popup->SetConfirmFriendlyMatch("Ann", "room ", [&](const std::string& room) { done += room; });
    };
    const auto confirm = [&] {
        Wait(0.5);
        Tap("OnClickOK");
    };

    // The first line must run only the notice and the second only the room, although both forms
    // were set each time. Closing without a confirmation runs nothing, so the text stays "notice
    // room ".
    invite(), notice(), confirm();
    notice(), invite(), confirm();
    notice(), popup->Close();
    EXPECT_EQ(done, "notice room ");
    EXPECT_EQ(Shown(), "");
}

TEST_F(UIManagerTest, ATabChangesItsLookAndOnlyDisablingStopsItsClicks) {
    int clicks = 0;
    Ref<KtButton> tab;
    Wire([&] {
        Object& object = World::Find("Page")->AddChild("Tab");
        tab = object.Add<KtButton>();
        tab->m_Sprite = object.Add<Sprite>(SpriteDef{.name = "Tab_Normal", .size = {200, 100}});
        tab->m_Label = object.AddChild("Caption").Add<Label>(LabelDef{.color = kBlack});
        // The button passes this index to its event and the handler adds it up, so a final 3 means
        // exactly one click; two would give 6.
        tab->nIndex = 3;
        tab->OnButtonEvent.Add([&](int nIndex) { clicks += nIndex; });
        object.Add<Button>();
    });
    // Despite its name, this sets the picture and the text colour that the tab has while it is
    // selected.
    tab->InitDisable("Tab_Selected", kWhite);

    tab->SetSelect(true);
    // A selected tab still takes taps, and this is the one that counts.
    Tap("Tab");
    EXPECT_EQ(Find("Tab").sprite, "Tab_Selected");
    EXPECT_EQ(tab->m_Label->GetColor(), kWhite);
    tab->SetSelect(false);
    EXPECT_EQ(Find("Tab").sprite, "Tab_Normal");
    EXPECT_EQ(tab->m_Label->GetColor(), kBlack);
    tab->SetEnable(false);
    Tap("Tab");
    EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace wl
