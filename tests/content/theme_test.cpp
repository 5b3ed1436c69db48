/*
 * Drives the Gallery scene as a player would, by taps, drags and waits, and then reads what is on
 * screen. The fixture loads the scene anew for each test, so no test depends on the sheet or popup
 * another one left open. The last test uses no input: it builds picture names from table rows and
 * asks the sprite store for them.
 */
#include "content/ui/theme/theme.h"

#include <gmock/gmock.h>

#include "core/common/com_util.h"
#include "core/tables/table_emoticon.h"
#include "core/tables/table_league.h"
#include "core/tables/table_master_skill.h"
#include "core/tables/table_mission.h"
#include "core/tables/table_shop.h"
#include "engine/ui/ui.h"
#include "engine/world/clock.h"
#include "support/game_test.h"

namespace wl {
namespace {

using testing::IsEmpty;

class Gallery : public GameTest {
protected:
    Gallery() { Load("Gallery"); }

    void Show(const std::string& sheet) {
        // The tab's widget name is derived from the sheet's, so "Cards" taps "TabCards".
        Tap("Tab" + sheet);
        Wait(0.1);
    }
};

TEST_F(Gallery, EverySheetHasItsPicturesFitsItsTextsAndIsEasyToHit) {
    for (const char* sheet : {"Cards", "Icons", "Pictures", "Scripts", "Creatures", "Controls"}) {
        Show(sheet);
        EXPECT_EQ(Find(std::string("Tab") + sheet).sprite, "Tab_Selected");
        for (const Ui::ShownWidget& shown : Ui::ShownWidgets()) {
            SCOPED_TRACE(shown.path);
            const Ref<Label> label = shown.object->Get<Label>();
            // Widgets without a label pass; only a label that overflows its box fails.
            EXPECT_TRUE(!label || label->Fits());
            if (const Ref<Button> button = shown.object->Get<Button>()) {
                const Vec2 size = button->LocalRect().Size();
                // The shorter side decides, so a button that is wide but flat still fails.
                EXPECT_GE(glm::min(size.x, size.y), Theme::kTouchSize);
            }
        }
    }
    // Read once after the loop, so it covers all six sheets.
    EXPECT_THAT(Missing(), IsEmpty());
}

TEST_F(Gallery, APopupBlocksThePageUntilItIsClosed) {
    // Each pair is the button that opens a popup and the path that closes it. The message popup
    // comes twice because it has two ways out.
    const std::pair<const char*, const char*> waysInAndOut[] = {
        {"OpenPopup", "Prize/OnClickClose"},
        {"OpenMessage", "PopupMessage/OnClickOK"},
        {"OpenMessage", "PopupMessage/Close"},
    };
    for (const auto& [in, out] : waysInAndOut) {
        SCOPED_TRACE(out);
        Show("Controls");
        Tap(in);
        Wait(0.5);
        // With the popup open this tap must not get through, so ShowNext, which is on the
        // Creatures sheet, stays out of sight. The same call succeeds once the popup is closed.
        Show("Creatures");
        EXPECT_FALSE(Sees("ShowNext"));

        Tap(out);
        Show("Creatures");
        EXPECT_TRUE(Sees("ShowNext"));
    }
}

TEST_F(Gallery, AToastBlocksNothingAndGoesByItself) {
    Tap("OpenToast");
    Wait(1.5);
    EXPECT_EQ(Text("m_lbText"), ComUtil::GetString(215));
    // The hit test must return the Input below, which shows that the toast on top of it takes no
    // taps.
    const Vec2 overInput = Ui::ToPixels({0, 208});
    EXPECT_EQ(Ui::ObjectAt(overInput)->Name(), "Input");
    Wait(3);
    EXPECT_FALSE(Sees("m_lbText"));
}

TEST_F(Gallery, AListScrollsByItsRowsAndPicksOnlyOnATap) {
    EXPECT_FALSE(Sees("Row8"));
    // The drag begins and ends on rows, yet Picked must stay "-": a drag never counts as a tap.
    // The wait lets the list come to rest before rows are located again.
    Drag(Find("Row5").center, Find("Row1").center);
    Wait(2);
    EXPECT_EQ(Text("Picked"), "-");
    EXPECT_FALSE(Sees("Row1"));

    // The expected text is read from whichever row is third after the scroll, so the test needs no
    // exact scroll distance.
    const Seen row = FindAll("Place").at(2);
    TapAt(row.center);
    EXPECT_EQ(Text("Picked"), row.text);
}

TEST_F(Gallery, ARowCutOffByItsListTakesTapsOnlyWhereItShows) {
    const Seen fourth = Find("Row4");
    const Seen fifth = Find("Row5");
    // One step is the distance between neighbouring rows. The sixth row's centre is 1 step below
    // the fifth's, so 1.4 steps is 0.4 of a step past that centre, still short of the seventh row.
    const Vec2 step = fifth.center - fourth.center;
    // The sixth row sticks out of the list's bottom edge; this point is on it, below the edge.
    const Vec2 hidden = fifth.center + step * 1.4f;

    TapAt(hidden);
    EXPECT_EQ(Text("Picked"), "-");
    TapAt(Find("Row6").center);
    EXPECT_EQ(Text("Picked"), "6");
}

TEST_F(Gallery, ASwipeTurnsThePortraitsAndAPlainButtonSlowsOnlyTheCreatures) {
    Show("Pictures");
    const Seen first = Find("Centered");
    Drag(first.center + Vec2(100, -40), first.center + Vec2(-100, -40));
    Wait(1);
    EXPECT_NE(Text("Centered"), first.text);
    // Only the centred entry has a Portrait child, so the new one must have gained it and the old
    // one lost it.
    EXPECT_TRUE(Sees(Text("Centered") + "/Portrait"));
    EXPECT_FALSE(Sees(first.text + "/Portrait"));

    Show("Creatures");
    Tap("Gui/Button");
    EXPECT_LT(Clock::TimeScale(), 1);
    Show("Controls");
    // The time scale is global, so leaving the sheet has to put it back to 1, or the other sheets
    // would run slowly too.
    EXPECT_FALSE(Sees("Gui"));
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(Gallery, ThePicturesThatTheTablesNameExist) {
    using namespace TORVA::TBL;
    std::vector<std::string> names;
    for (const auto& row : table_league::Data::_list) names.push_back(row->_icon);
    for (const auto& row : table_mission::Data::_list) names.push_back(row->_sprite);
    for (const auto& row : table_master_skill::Data::_list) {
        const std::string card = "Card_" + std::to_string(row->_key);
        // A master skill needs three pictures: key 7, for example, asks for its icon, "Card_7" and
        // "Card_7_D".
        names.insert(names.end(), {row->_skill_icon, card, card + "_D"});
    }
    for (const auto& row : table_emoticon::Data::_list) {
        // Only type 0 emoticons are made of two pictures, named by suffix.
        if (row->_emoticon_type == 0) names.insert(names.end(), {row->_icon + "_S_1", row->_icon + "_S_2"});
    }
    for (const auto& row : table_shop::Data::_list) {
        if (row->_key > 10000 && !row->_icon.empty()) names.push_back(row->_icon);
    }
    for (const std::string& name : names) EXPECT_TRUE(Sprites::Exists(name)) << name;
}

}  // namespace
}  // namespace wl
