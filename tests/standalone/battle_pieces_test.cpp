/*
 * Plays a battle in simulated time and checks the widgets of its page by moving a pointer over
 * them, letting time run and reading their state. The page fixture starts the battle, gives the
 * tables known cooltimes and fills the deck, and opens the page last, so that it is built from
 * those values. Tests then act through Point and Tap or call a widget directly. The scenery test
 * at the end uses the plain battle fixture without the page.
 */
#include "battle_scene/placement/input_to_event.h"
#include "battle_scene/standalone/scenery_effects.h"
#include "battle_scene/standalone/skill_buttons.h"
#include "battle_scene/standalone/small_widgets.h"
#include "battle_scene/standalone/ui_battle.h"
#include "battle_scene/standalone/ui_battle_minion.h"
#include "battle_scene/standalone/ui_battle_score.h"
#include "battle_scene/standalone/ui_battle_system_message.h"
#include "battle_scene/standalone/ui_battle_unit_slot.h"
#include "core/player/data_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "support/battle_test.h"

namespace wl {
namespace {

using SlotState = UIBattleUnitSlot::SlotState;

/// Changes every row of a loaded table.
template <class Table, class Edit>
void EditRows(Edit edit) {
    // The list is copied first because the loop reads the old rows after Clear has emptied the
    // table.
    const auto rows = Table::Data::_list;
    Table::Data::Clear();
    for (const auto& row : rows) {
        auto values = *row;
        edit(values);
        Table::Data::Add(std::move(values));
    }
}

class SecondBattlePage : public BattleTest {
protected:
    SecondBattlePage() {
        StartBattle();
        // Fixed cooltimes of 12 s for units and 10 s for skills let the tests below expect
        // definite gauge values.
        EditRows<TORVA::TBL::table_unit>([](auto& unit) { unit._spawn_cooltime = 12; });
        EditRows<TORVA::TBL::table_master_skill>([](auto& skill) {
            skill._skill_use_type = 2;
            skill._skill_cooltime = 10;
        });
        Field().camera->Obj().Add<InputToEvent>();
        for (const int key : {1004, 1001, 1005, 1013, 1014, 104}) {
            DataManager::Instance().GetMyInfo().ready_decks.push_back({.deck_key = key});
        }
        m_page = UIManager::Instance().OpenStackPage<UIBattle>(EUIDialog::UIBattle);
        Step(2);
    }
    // Runs after each test of this fixture, so a sprite or template that any of them failed to
    // find fails that test. On a mismatch the comparison prints the missing names.
    ~SecondBattlePage() override { EXPECT_EQ(MissingAssets::List(), std::vector<std::string>()); }

    static Vec2 PixelOf(const Component& widget) { return Ui::ToPixels(Vec2(widget.Obj().Position())); }
    // Puts the pointer in place before the button changes, so that a press or release lands on the
    // new spot. Calls in a row with held set make a drag. The two steps let the page react before
    // the next input.
    void Point(const Vec2& pixel, bool held) {
        InputFeed::MovePointer(pixel);
        InputFeed::SetButton(PointerButton::Primary, held);
        Step(2);
    }
    void Tap(const Component& widget) {
        // The place is worked out anew for the release, so the pointer follows a widget that moved
        // when pressed.
        Point(PixelOf(widget), true);
        Point(PixelOf(widget), false);
        Step(2);
    }
    // Expects the component on the root of the template, and hangs the new object below the page.
    template <class T>
    T& Show(const std::string& name, const Vec3& at) {
        return *Instantiate("UI/Component/" + name, {.position = at, .parent = &m_page->Obj()})->Get<T>();
    }

    Ref<UIBattle> m_page;
};

TEST_F(SecondBattlePage, ASlotCoolsDownBobsWhenChosenAndRisesWithItsUnit) {
    UIBattleUnitSlot& slot = *m_page->m_UnitSlot[0];
    const float seconds = slot.tblData->_spawn_cooltime;
    // This tap comes while the slot is still cooling and must not choose it: half the time later
    // the state is still SpawnCool.
    Tap(slot);
    RunFor(seconds / 2);
    EXPECT_EQ(slot.State(), SlotState::SpawnCool);
    EXPECT_NEAR(slot.m_sprSpawnCoolTime->Amount(), 0.45, 0.06);
    EXPECT_EQ(m_page->m_UnitSlot[5]->State(), SlotState::SpawnPassible)
        << "a skill card has nothing to wait for";

    RunFor(seconds / 2);
    Tap(slot);
    EXPECT_EQ(slot.State(), SlotState::SpawnSelect);
    // The bob has to reach its top, its bottom and the top again, each within 0.4 s. The exact
    // comparison demands that the movement really lands on its end points.
    for (const float y : {20.f, 0.f, 20.f})
        EXPECT_TRUE(RunUntil([&] { return slot.Obj().LocalPosition().y == y; }, 0.4));

    // Sets the state directly, so that no unit has to be spawned and use its skill first. One
    // second is allowed beyond the active cooltime.
    slot.ChangeSlotFsm(SlotState::RunSkillCool);
    EXPECT_TRUE(RunUntil([&] { return slot.State() == SlotState::Run; }, slot.tblData->_active_cooltime + 1));
    EXPECT_TRUE(slot.m_sprAttr1->Obj().IsActive() && !slot.m_txtSpawn->Obj().IsActive());
    // After the death the slot sinks back and waits again. Half a second of 12 takes about 0.04
    // off a full gauge, so it must still stand above 0.8.
    slot.DisplayDie();
    RunFor(0.5);
    EXPECT_EQ(slot.Obj().LocalPosition().y, 0);
    EXPECT_GT(slot.m_sprSpawnCoolTime->Amount(), 0.8f);
}

TEST_F(SecondBattlePage, TheMasterSkillIsAimedCancelledAndCoolsDown) {
    UIBattleMasterSkill& skill = *m_page->m_UIMasterSkill;
    // Looks the marker up afresh at each call, since it comes and goes with the aiming.
    const auto marker = [] { return World::Find("ef_skill_arround"); };

    Point(PixelOf(skill), true);
    // Two positions with the button held make a drag to the left, which gives the aim its
    // direction.
    for (const float x : {420.f, 400.f}) Point({x, 300}, true);
    ASSERT_TRUE(marker());
    EXPECT_GT(marker()->Forward().z, 0.8f) << "the left of the screen is +z";
    // Letting go over the cancel area must remove the marker without using the skill, so the
    // cooltime has not begun.
    Point(PixelOf(*skill.m_SkillCancelUI), false);
    EXPECT_FALSE(marker());
    EXPECT_EQ(skill.m_sprCoolTime->Amount(), 0);

    // This tap does use the skill. Holding the button while it cools then brings up the tooltip
    // and no marker.
    Tap(skill);
    Point(PixelOf(skill), true);
    RunFor(2.1);
    EXPECT_FALSE(marker());
    EXPECT_TRUE(skill.m_rootTooltip->IsActive());
    // A brace left in the text would mean that a placeholder was not filled in.
    EXPECT_EQ(skill.m_tooltipMsg->Text().find('{'), std::string::npos);
    Shot("second_page_skill");
    Point(PixelOf(skill), false);
    // About 2.1 s of the 10 have passed, which leaves 7.9 / 10 = 0.79, and a little less for the
    // steps in between.
    EXPECT_NEAR(skill.m_sprCoolTime->Amount(), 0.78, 0.05);
    EXPECT_TRUE(RunUntil([&] { return skill.m_sprCoolTime->Amount() == 0; }));
}

TEST_F(SecondBattlePage, TheCancelAreaReportsOnlyItsCursor) {
    UIBattleUnitSkillCancel& area = *m_page->m_UIMasterSkill->m_SkillCancelUI;
    std::vector<bool> reports;
    area.SetCb([&](bool inside) { reports.push_back(inside); });
    area.Obj().SetActive(true);
    // Both cursors enter the area and leave it again, but the tagged one alone may cause a report:
    // true on entering, false on leaving.
    for (const char* tag : {"SkillCancelCursor", "Other"}) {
        Object& cursor = World::Create("Cursor", area.Obj().Position());
        cursor.SetTag(tag);
        cursor.Add<SphereCollider>();
        Step(2);
        cursor.SetPosition({0, 500, 0});
        Step(2);
    }
    EXPECT_EQ(reports, (std::vector{true, false}));
}

TEST_F(SecondBattlePage, MinionsComeInThreeWavesOnTheOpenLanes) {
    RunFor(3.2);
    EXPECT_EQ(Creatures(ETeam::Red).size(), 6u);
    EXPECT_NEAR(m_page->m_UIMinion->m_sprCoolTime->Amount(), 0.73, 0.02);
    // The lane has to be open before the minions are called, so that they can use it.
    m_page->m_UIMinion->SetMiddleLineOpen();
    m_page->m_UIMinion->SetSpawnMinion();
    Step(2);
    EXPECT_EQ(Creatures(ETeam::Blue).size(), 9u);
}

TEST_F(SecondBattlePage, TheBoardKeepsScoreAndMessagesTakeTurns) {
    UIBattleScore& score = *m_page->m_UIScore;
    score.Initialize("Bob", "Ann", 0, 100);
    // Blue scores twice and Red once, while the neutral kill must count for neither side.
    for (const ETeam eTeam : {ETeam::Blue, ETeam::Blue, ETeam::Red, ETeam::Neutral})
        score.DisplayKillScore(eTeam);
    // Red's huge amount must stop at the highest level. Blue's 250, at 100 a level, fills two
    // levels and half of the third: Lv.3 with the bar at 0.5.
    score.DisplayExp(1000000, 250);
    EXPECT_EQ(score.m_BlueTeam.m_lbKillScore->Text(), "02");
    EXPECT_EQ(score.GetKillScore(ETeam::Red), 1);
    EXPECT_EQ(score.m_BlueTeam.m_lbLevel->Text(), "Lv.3");
    EXPECT_EQ(score.m_BlueTeam.m_barExp->Value(), 0.5f);
    EXPECT_EQ(score.m_RedTeam.m_nLevel, score.m_RedTeam.m_nMaxLevel);

    m_page->m_uiBtlMsg->ShowMsg(true, "Card_1004", "Card_1013", "", "kill");
    m_page->m_uiBtlMsg->DisplayOpenTower();
    m_page->ChangeTower(ETeam::Red, ETowerType::Bot);
    m_page->m_UnitSlot[0]->ChangeSlotFsm(SlotState::RunSkillCool);
    EXPECT_EQ(score.m_sprTower[1]->Name(), "In_Tower_Icon_Red");
    // The looks below fall at 2.8, 5.8 and 8.8 s, each time with a single message on screen, and
    // by 11.8 s the queue has run dry.
    RunFor(2.8);
    Shot("second_page");
    for (const char* text : {"kill", "Tower Open", "msg"}) {
        const auto shown = World::FindComponents<UIBattleSystemMessageInfo>();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->m_lbInfoMsg->Text(), text);
        RunFor(3);
    }
    EXPECT_FALSE(World::FindComponent<UIBattleSystemMessageInfo>());

    for (const char* text : {"gone", "next"}) m_page->m_uiBtlMsg->ShowMsg(false, "", "", "", text);
    Step(2);
    World::FindComponent<UIBattleSystemMessageInfo>()->Obj().Destroy();
    RunFor(0.2);
    EXPECT_EQ(World::FindComponent<UIBattleSystemMessageInfo>()->m_lbInfoMsg->Text(), "next")
        << "a message taken away early leaves the queue going";
}

TEST_F(SecondBattlePage, TheSmallWidgetsWork) {
    auto& buff = Show<UIBattleBuff>("UIBattleBuff", {-700, 250, 0});
    buff.eCondition = ECondition::AtkSpeed;
    buff.isBuff = false;
    auto& skill = Show<UIBattleUnitSkill>("UIBattleUnitSkill", {700, 0, 0});
    // The unit bar is hung below the grid inside the list, not below the list's root.
    Object& list = Show<UIUnitList>("UIUnit_List", {0, 60, 0}).Obj().GetInTree<Grid>()->Obj();
    Instantiate("UI/Component/UIUnit", {.parent = &list})->GetInTree<UIUnitStateBar>()->UpdateBar("HP", 0.6f);
    auto& emoticon = Show<UIBattleEmoticon>("UIBattleEmoticon", {-700, 0, 0});
    std::vector<int> chosen;
    emoticon.Initialize(4, 9, [&](int slot, int direction) { chosen = {slot, direction}; });
    Tap(emoticon);
    Shot("second_page_widgets");
    EXPECT_EQ(buff.m_sprBuff->Name(), "DBuff_Icon_ATKSpd-");
    EXPECT_FALSE(skill.m_rootTooltip->IsActive());

    Tap(*emoticon.m_goDirection->Child(2).Get<Sprite>());
    EXPECT_EQ(chosen, (std::vector{4, 2}));
    // A tap right after a choice must leave the directions closed; one second later the same tap
    // opens them.
    Tap(emoticon);
    EXPECT_FALSE(emoticon.m_goDirection->IsActive());
    RunFor(1);
    Tap(emoticon);
    EXPECT_TRUE(emoticon.m_goDirection->IsActive());
}

using SceneryEffects = BattleTest;

TEST_F(SceneryEffects, EachComesOnceAtItsAnchorUnlessTheSceneryIsGone) {
    StartBattle();
    std::vector<Vec3> made;
    // Creates nothing to see, but notes where it was instantiated. Both effects use it, so the
    // list shows every one that came.
    const Template probe{"Probe", [&](Object& root) { made.push_back(root.Position()); }};
    auto& sword = *Instantiate("Scenery/InSword")->Get<InSwordCtrl>();
    sword.ef002 = sword.ef006 = &probe;
    sword.ef006Time = 5;
    Step();
    // Moved after the scenery has started, so the effect must read its anchor at the moment it
    // appears.
    sword.ef002Pos->SetPosition({1, 2, 3});
    RunFor(2);
    // Gone after about 2 s, while the second effect is due at 5. The 4 s that follow run past that
    // time, and still one entry is expected.
    sword.Obj().Destroy();
    RunFor(4);
    EXPECT_EQ(made, (std::vector<Vec3>{{1, 2, 3}}));

    // The count must return to this value, so the effects have to go as well as the temple itself.
    const int before = World::Root().ChildCount();
    Instantiate("Scenery/BG_Temple", {.position = kUp})->Destroy(4);
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(World::Find("ef_lvup_001")); }, 4));
    EXPECT_TRUE(RunUntil([&] { return World::Root().ChildCount() == before; }));
}

}  // namespace
}  // namespace wl
