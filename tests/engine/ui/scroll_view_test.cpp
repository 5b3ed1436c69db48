/*
 * Drives a scrolling list, its bar, a carousel and the grid beneath them with simulated pointer
 * and wheel input, then compares offsets, clicks and positions. Offset counts units from the top
 * of the content, and at rest it lies between 0 and the content's length less the view's, here
 * 1000 - 400 = 600. Fill rebuilds the rows, and each row writes its number to m_clicks when
 * clicked.
 */
#include "engine/ui/scroll_view.h"

#include <gmock/gmock.h>

#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "support/ui_test.h"

namespace wl {
namespace {

using testing::ElementsAre;

/// A 400 x 400 view in the middle of the screen, onto ten rows of 100.
class Scrolling : public UiTest {
protected:
    Scrolling() { Fill(10); }

    void Fill(int count) {
        // The old rows are still children until the frame ends; Reposition below can place the new
        // ones from the top because the grid skips doomed children.
        m_grid.Obj().DestroyChildren();
        for (int i = 0; i < count; ++i) {
            Object& row = m_grid.Obj().AddChild("Row");
            row.Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = {400, 100}});
            row.Add<Button>().onClick.Add([this, i] { m_clicks.push_back(i); });
        }
        m_grid.Reposition();
    }

    // These members are set up in the order of their declaration and before the constructor's
    // body, which Fill relies on.
    ScrollView& m_view = m_root.AddChild("List").Add<ScrollView>(ScrollViewDef{.size = {400, 400}});
    Grid& m_grid = m_view.Content().Add<Grid>(GridDef{.cell = {400, 100}});
    std::vector<int> m_clicks;
};

TEST_F(Scrolling, ADragOnARowScrollsAndIsNoClickButASlipIs) {
    Drag({0, -150}, {0, 100});
    RunFor(1);
    EXPECT_NEAR(m_view.Offset(), 250, 0.1);
    EXPECT_TRUE(m_clicks.empty());

    Drag({0, 100}, {4, 108});
    // At offset 250 the point y = 100 lies 100 below the view's top, so 350 down the content, in
    // row 3.
    EXPECT_THAT(m_clicks, ElementsAre(3));
}

TEST_F(Scrolling, AClippedRowIsNeitherHitNorListed) {
    m_view.ScrollTo(50);
    // At offset 50 row 0 spans y from 250 to 150 and row 4 from -150 to -250. The taps at 220 and
    // -220 thus fall on the parts that the view cuts off.
    for (const float y : {220, 180, -180, -220, -400}) Tap({0, y});
    EXPECT_THAT(m_clicks, ElementsAre(0, 4));

    const auto shown = Ui::ShownWidgets();
    ASSERT_EQ(shown.size(), 6u);
    // The listed rectangle is the visible part in pixels: 50 of row 4's 100 units.
    EXPECT_NEAR(shown.back().rect.w, 50 * Ui::PixelsPerUnit(), 0.01);
}

TEST_F(Scrolling, AFlingCoastsAndEveryOvershootComesBack) {
    Press({0, -100});
    for (const float y : {-80, -60, -40}) MoveTo({0, y});
    Release({0, -40});
    RunFor(3);
    EXPECT_GT(m_view.Offset(), 150);

    // Pulls 650 units, more than the whole range of 600, so the list passes its top wherever the
    // fling left it.
    Drag({0, 150}, {0, -500});
    EXPECT_LT(m_view.Offset(), 0);
    RunFor(1);
    EXPECT_EQ(m_view.Offset(), 0);

    // The drag ended below the view, and the wheel needs the pointer over the list.
    MoveTo({});
    InputFeed::TurnWheel(-100);
    RunFor(1);
    EXPECT_EQ(m_view.Offset(), 600);
    Fill(6);
    RunFor(1);
    // Six rows leave 600 - 400 = 200 to scroll, so the old offset of 600 has become an overshoot.
    EXPECT_EQ(m_view.Offset(), 200);
}

TEST_F(Scrolling, ACoveredListStandsStill) {
    m_root.AddChild("Cover").Add<HitArea>(HitAreaDef{{900, 900}});
    InputFeed::TurnWheel(-1);
    Drag({0, 0}, {0, 100});
    EXPECT_EQ(m_view.Offset(), 0);
}

TEST_F(Scrolling, TheBarShowsAndSetsThePlace) {
    Object& track = m_root.AddChild("Bar", {300, 0, 0});
    track.Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = {20, 400}});
    Sprite& thumb = track.AddChild("Thumb").Add<Sprite>(SpriteDef{.name = kSolidSprite, .size = {20, 20}});
    ScrollBar& bar = track.Add<ScrollBar>(ScrollBarDef{thumb});
    m_view.SetScrollBar(&bar);
    Step();
    // The view shows 400 of 1000, so the thumb takes 160 of the track's 400 and reaches from 200
    // down to 40.
    EXPECT_NEAR(thumb.WorldRect().min.y, 40, 0.01);

    Drag({300, 190}, {300, 70});
    // The thumb has 400 - 160 = 240 to travel; moved by 120 it stands halfway, at half of 600.
    EXPECT_NEAR(m_view.Offset(), 300, 0.1);
    bar.SetValue(0);
    EXPECT_EQ(m_view.Offset(), 0);

    Fill(2);
    Step();
    EXPECT_FALSE(thumb.Obj().IsActive());
}

TEST_F(Scrolling, ACarouselRestsOnAPage) {
    Object& object = m_root.AddChild("Pages");
    ScrollView& view =
        object.Add<ScrollView>(ScrollViewDef{.size = {800, 400}, .axis = ScrollAxis::Horizontal});
    view.Content().Add<Grid>(GridDef{.cell = {800, 400}, .columns = 0, .align = Align::Left});
    for (const char* name : {"A", "B", "C"}) view.Content().AddChild(name);
    std::string seen;
    object.Add<Carousel>(view.Content()).onCenter.Add([&](Object& page) { seen += page.Name(); });
    Step();

    // 40 is too short and falls back to A, 200 goes on to B, the first 600 to C, the second meets
    // the end, and the last returns to B, 800 units in.
    for (const float way : {-40, -200, -600, -600, 200}) {
        Drag({0, 0}, {way, 0});
        RunFor(1.5);
    }
    EXPECT_EQ(seen, "ABCB");
    EXPECT_EQ(view.Offset(), 800);
}

TEST_F(Scrolling, AGridSkipsHiddenAndDoomedChildren) {
    Object& object = m_root.AddChild("Grid");
    for (int i = 0; i < 5; ++i) object.AddChild("Cell");
    object.Child(0).Destroy();
    object.Child(2).SetActive(false);
    object.Add<Grid>(GridDef{.cell = {100, 60}, .columns = 2, .align = Align::Center}).Reposition();

    // Children 1, 3 and 4 remain. Two columns of 100 and two rows of 60 around the middle put the
    // cell centres at 50 and 30 to either side.
    EXPECT_EQ(object.Child(1).LocalPosition(), Vec3(-50, 30, 0));
    EXPECT_EQ(object.Child(3).LocalPosition(), Vec3(50, 30, 0));
    EXPECT_EQ(object.Child(4).LocalPosition(), Vec3(-50, -30, 0));
}

}  // namespace
}  // namespace wl
