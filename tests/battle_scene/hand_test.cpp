/*
 * Plays the hand of cards as a player would, by tapping cards and field, and checks what reaches
 * the battlefield and what it costs. A new match is set up for each test, with the bot idle, so
 * creatures and mana change through the test's own acts and the passing of time. Taps go through
 * the widgets, while Raise posts the hand's events directly and so gets past what the widgets
 * would already refuse. Results are read back from the mana shown, Blue's creatures and the
 * objects in the world. Mana starts at 6, and SetMana overrides it where a test needs cost to
 * matter or not to matter.
 */
#include "battle/entity/tower_controller.h"
#include "battle_scene/hand/battle_minion.h"
#include "battle_scene/match_test.h"
#include "core/ui/ui_manager.h"

namespace wl {
namespace {

// Googletest builds a new fixture per test, so the quiet match is set up again each time and no
// cooldown, level or tower owner carries over. The places follow the deck: minions at 0, then 1004
// as the bear, 1002 as the fox and 108 as the boulder, since 9999 is dropped.
class HandTest : public MatchTest {
protected:
    HandTest() { StartQuietMatch(); }

    // Takes screen pixels, not field coordinates, so a point on the field has to go through
    // Project first. Press, move and release are sent separately, which lets a test look at the
    // aim in mid-drag.
    void PointAt(const char* action, const Vec2& pixel) {
        Do(fmt::format("{} {} {}", action, pixel.x, pixel.y));
    }
    static Ref<Object> Preview() { return World::Find("ef_area_rock"); }
    static bool BoulderRolls() { return World::Find("SkillRock"); }
};

// Picking a second card moves the selection, so the bear is what the field taps play. The taps at
// (3, 4) and (3, -8) fall outside the opening area and leave the card selected, which is why (-3,
// 8) needs no new pick.
TEST_F(HandTest, AUnitIsPlacedOnlyInItsAreaAndThenPaidForAndCooledDown) {
    EXPECT_EQ(ShownMana(*this), 6);
    PickCard(*this, kFox);
    PickCard(*this, kBear);
    EXPECT_FALSE(Sees(CardPart(kFox, "m_goSelected")));
    EXPECT_TRUE(Sees(CardPart(kBear, "m_goSelected")));

    TapField(*this, 3, 4);
    TapField(*this, 3, -8);
    EXPECT_TRUE(MyCreatures().empty());
    TapField(*this, -3, 8);
    ASSERT_EQ(MyCreatures().size(), 1);
    EXPECT_EQ(MyCreatures()[0].key, 1004);
    EXPECT_LT(Distance(MyCreatures()[0].position, {-3, 1, 8}), 0.2f);
    EXPECT_EQ(ShownMana(*this), 6 - Info(kBear).nCost);
    EXPECT_FALSE(Sees("m_goSelected") || Sees("CancelArea"));

    // Full mana leaves the cooldown as the one reason to refuse. This second and the later wait of
    // fCoolTime - 1 add up to the whole cooldown.
    SetMana(10);
    Wait(1);
    Tap(CardPart(kBear, "sprIcon"));
    TapField(*this, 3, 8);
    EXPECT_EQ(MyCreatures().size(), 1) << "played while cooling down";
    Wait(Info(kBear).fCoolTime - 1);
    EXPECT_TRUE(CanPlay(*this, kBear));

    // The cooldown is over by now, so one mana short of the price is what must stop this play.
    SetMana(Info(kBear).nCost - 1);
    Tap(CardPart(kBear, "sprIcon"));
    TapField(*this, 3, 8);
    EXPECT_EQ(MyCreatures().size(), 1) << "played unpaid";
}

// Whatever posts the hand's events: the master would refuse the same plays from the other side.
TEST_F(HandTest, TheSceneMakesNoPlayThatTheHandsRulesRefuse) {
    // With mana at 10, the second of two identical events can fail on the cooldown alone. Both are
    // raised before time passes, so the first must start the cooldown at once.
    SetMana(10);
    Raise(CEventCardCall(kFox, {-3, 1, 8}));
    Raise(CEventCardCall(kFox, {-3, 1, 8}));
    Wait(0.1);
    EXPECT_EQ(MyCreatures().size(), 1) << "played while cooling down";
    // One wave brings two creatures, so the fox and a single wave make 3; a second wave would make
    // 5.
    Raise(CEventCallMinion(Info(kMinions).nCost, 0, 2));
    Raise(CEventCallMinion(Info(kMinions).nCost, 0, 2));
    Wait(0.1);
    EXPECT_EQ(MyCreatures().size(), 3) << "a wave called while cooling down";

    SetMana(Info(kBear).nCost - 1);
    Raise(CEventCardCall(kBear, {-3, 1, 8}));
    Wait(0.1);
    EXPECT_EQ(MyCreatures().size(), 3) << "played unpaid";
    SetMana(10);
    // The bear is at level 0, so asking for 2 skips level 1. The full 10 mana shows that the
    // refusal was not for lack of it and that nothing was charged.
    Raise(CEventCardUpgrade(kBear, 2));
    EXPECT_EQ(Info(kBear).nLevel, 0) << "a level skipped";
    EXPECT_EQ(ShownMana(*this), 10);
}

// Each pair of tower owners has its own area object. The top and bottom towers each add a patch,
// and a neutral tower counts as little as an enemy one.
TEST_F(HandTest, TheAreaGrowsWithTheTowersHeld) {
    const struct {
        ETeam top, bottom;
        const char* area;
    } cases[] = {{ETeam::Neutral, ETeam::Red, "SpawnAreaBaseBlue"},
                 {ETeam::Blue, ETeam::Red, "SpawnAreaTopBlue"},
                 {ETeam::Neutral, ETeam::Blue, "SpawnAreaBotBlue"},
                 {ETeam::Blue, ETeam::Blue, "SpawnAreaTotalBlue"}};
    for (const auto& held : cases) {
        EntityManager::Instance().TowerTop->ChangeTeam(held.top);
        EntityManager::Instance().TowerBot->ChangeTeam(held.bottom);
        PickCard(*this, kFox);
        // Comparing addresses picks out the row being tested, so exactly one of the four areas may
        // exist and the one from the round before must be gone.
        for (const auto& other : cases)
            EXPECT_EQ(bool(World::Find(other.area)), &other == &held) << held.area;
    }
    // The last row leaves both towers Blue with the fox still picked, so (3, 3), in the top
    // tower's patch, is now allowed.
    TapField(*this, 3, 3);
    EXPECT_EQ(MyCreatures().size(), 1);

    // The area takes no second tap within half a second.
    SetMana(10);
    // The bear has not been played yet, so its cooldown cannot explain the refused tap; the same
    // tap works after the pause.
    PickCard(*this, kBear);
    TapField(*this, 3, 3);
    EXPECT_EQ(MyCreatures().size(), 1);
    Wait(0.5);
    TapField(*this, 3, 3);
    EXPECT_EQ(MyCreatures().size(), 2);
}

// The area follows the towers while it is open, and a play outside the area of the moment is neither made
// nor paid for: the master would refuse it.
TEST_F(HandTest, AnOpenAreaFollowsTheTowers) {
    EntityManager::Instance().TowerTop->ChangeTeam(ETeam::Blue);
    EntityManager::Instance().TowerBot->ChangeTeam(ETeam::Blue);
    PickCard(*this, kFox);
    ASSERT_TRUE(World::Find("SpawnAreaTotalBlue"));
    EntityManager::Instance().TowerTop->ChangeTeam(ETeam::Red);
    EXPECT_TRUE(World::Find("SpawnAreaBotBlue")) << "the area did not narrow";
    EXPECT_FALSE(World::Find("SpawnAreaTotalBlue"));
    // With the top tower lost, (3, 3) is no longer inside the area, though the card was picked
    // when it was.
    TapField(*this, 3, 3);
    EXPECT_TRUE(MyCreatures().empty()) << "played in the patch of a lost tower";

    EntityManager::Instance().TowerTop->ChangeTeam(ETeam::Blue);
    EXPECT_TRUE(World::Find("SpawnAreaTotalBlue")) << "the area did not grow";
    EntityManager::Instance().TowerTop->ChangeTeam(ETeam::Red);
    // The event skips the tap on the area, so the check on the position has to be made again where
    // the play is carried out.
    Raise(CEventCardCall(kFox, {3, 1, 3}));
    Wait(0.1);
    EXPECT_TRUE(MyCreatures().empty()) << "played outside the area";
    EXPECT_EQ(ShownMana(*this), 6) << "paid for a play that was not made";
    // The bottom tower is still Blue, so (-3, 3) is valid. There is no new pick: the refused plays
    // must have left the fox selected.
    TapField(*this, -3, 3);
    EXPECT_EQ(MyCreatures().size(), 1);
}

TEST_F(HandTest, ASkillIsAimedAndCanBePutBack) {
    PickCard(*this, kBoulder);
    Tap("CancelArea");
    TapField(*this, 0, 4);
    EXPECT_FALSE(Sees("m_goSelected"));

    PickCard(*this, kBoulder);
    // The fox's slot serves as a point over the hand; letting go there puts the skill back.
    const Vec2 hand = Find(CardPart(kFox, "OnClickSlot")).center;
    PointAt("press", Project({0, 1, 4}));
    PointAt("move", Project({2, 1, -3}));
    ASSERT_TRUE(Preview());
    EXPECT_LT(Distance(Preview()->Position(), {2, 1, -3}), 0.05f);
    EXPECT_LT(Preview()->Forward().z, -0.99f) << "Blue's boulder rolls toward Red";
    // The drag has to end over the hand before the release. Releasing over the field would cast
    // the boulder, and the unchanged 6 mana shows that it was not cast.
    PointAt("move", hand);
    PointAt("release", hand);

    EXPECT_FALSE(Preview() || BoulderRolls() || Sees("m_goSelected"));
    EXPECT_EQ(ShownMana(*this), 6);
}

TEST_F(HandTest, ASkillLetGoOffTheFieldLandsWhereItWasLastAimed) {
    PickCard(*this, kBoulder);
    PointAt("press", Project({5, 1, 4}));
    // This pixel lies off the field, so the move gives no new target and the aim stays at (5, 4)
    // from the press. Unlike a release over the hand, this one casts and is paid for.
    PointAt("move", {400, 20});
    PointAt("release", {400, 20});
    ASSERT_TRUE(BoulderRolls());
    EXPECT_LT(Distance(World::Find("SkillRock")->Position(), {5, 1, 4}), 0.5f);
    EXPECT_FALSE(Preview());
    EXPECT_EQ(ShownMana(*this), 6 - Info(kBoulder).nCost);
}

TEST_F(HandTest, MinionsTakeTheMiddleLaneOnceItIsOpen) {
    // Minions need no tap on the field: picking them calls the wave at once. That also drops the
    // bear picked before, whose area would otherwise stay open after the mana was spent.
    PickCard(*this, kBear);
    PickCard(*this, kMinions);
    EXPECT_EQ(MyCreatures().size(), 2);
    EXPECT_EQ(ShownMana(*this), 6 - Info(kMinions).nCost);
    EXPECT_FALSE(World::Find("SpawnAreaBaseBlue")) << "the bear could now be placed unpaid";

    Raise(CEventIngameStep(ETimeStep::OpenMiddle));
    WaitUntil([&] { return CanPlay(*this, kMinions); });
    // Counted after the wait for the cooldown, so that the difference is this wave alone: 3
    // creatures with the middle lane open, against 2 before.
    const auto before = MyCreatures().size();
    PickCard(*this, kMinions);
    EXPECT_EQ(MyCreatures().size(), before + 3);
}

TEST_F(HandTest, LevellingUpCostsManaReachesTheFieldAndEndsAtTheTop) {
    const std::string button = CardPart(kBear, "OnClickLevelUp");
    PickCard(*this, kBear);
    TapField(*this, 3, 8);
    // Copied once and used for each level, so the loop also relies on the price staying the same
    // as the level rises.
    const int nPrice = Info(kBear).nUpgradeCost;
    SetMana(nPrice - 1);
    Tap(button);
    EXPECT_EQ(MyCreatures().at(0).level, 0) << "levelled up unpaid";

    for (int level = 1; level <= Info(kBear).nMaxLevel; ++level) {
        // One more than the price, so exactly 1 is left after a paid level. The bear cannot be
        // played at this moment, which must not block the level button.
        SetMana(nPrice + 1);
        ASSERT_FALSE(CanPlay(*this, kBear)) << "a dimmed card is raised all the same";
        Tap(button);
        EXPECT_EQ(ShownMana(*this), 1);
        EXPECT_EQ(MyCreatures().at(0).level, level);
        EXPECT_EQ(Text(CardPart(kBear, "lbUpValue")), fmt::format("+{}", level));
        EXPECT_EQ(FindAll(CardPart(kBear, "Level")).size(), level);
    }
    EXPECT_FALSE(Sees(button));
}

TEST_F(HandTest, TheGaugeChargesByTimeAndByOwnKills) {
    SetMana(0);
    // The sprite names the point being charged, not the points held: at 0 mana it is 01.
    EXPECT_EQ(Find("m_Gauge/m_sprCost").sprite, "Card_Cost_01");
    Wait(8.5);  // Three periods, at the battle's speed.
    EXPECT_EQ(ShownMana(*this), 3);

    // Red's 100 must not count, or a point would appear here. Blue's 60 + 60 = 120 pays one point
    // at 100 and leaves 20, hence the gauge at 0.2.
    Raise(CEventGainExp(ETeam::Red, 100));
    Raise(CEventGainExp(ETeam::Blue, 60));
    EXPECT_EQ(ShownMana(*this), 3);
    Raise(CEventGainExp(ETeam::Blue, 60));
    EXPECT_EQ(ShownMana(*this), 4);
    EXPECT_NEAR(Find("m_ExpGauge").value, 0.2f, 0.001f);

    Raise(CEventIngameStep(ETimeStep::ResDubble));
    // Three more points in 4.2 seconds, where three took 8.5 before: the step halves the period.
    Wait(4.2);
    EXPECT_EQ(ShownMana(*this), 7);
    // Ten seconds at this rate would go past 10 mana, so the hand is full. Further experience must
    // not push the gauge beyond the tenth sprite.
    Wait(10);
    Raise(CEventGainExp(ETeam::Blue, 100));
    EXPECT_EQ(Find("m_Gauge/m_sprCost").sprite, "Card_Cost_10");
    EXPECT_FALSE(Sees("m_sprCharging"));
}

TEST_F(HandTest, TheLaneChooserReportsItsChoiceAndCoolsDown) {
    std::vector<std::pair<int, int>> choices;
    // The callback holds a reference to the local list, so it must not run after the test body
    // ends. The 4 given here comes back as the first half of the reported pair, and the lane
    // tapped as the second.
    UIManager::Instance()
        .AddComponentTo<BattleMinion>(Hud().Obj(), EUIComponent::BattleMinion)
        ->Initialize(4, 1, [&](int index, int lane) { choices.emplace_back(index, lane); });
    Tap("BattleMinion/OnClickSlot");
    Tap("OnClickDirection", 2);
    EXPECT_EQ(choices, (std::vector{std::pair(4, 2)}));
    // Right after a choice the slot does not open the directions; a second later it does.
    Tap("BattleMinion/OnClickSlot");
    EXPECT_FALSE(Sees("OnClickDirection"));
    Wait(1);
    Tap("BattleMinion/OnClickSlot");
    EXPECT_TRUE(Sees("OnClickDirection"));
}

}  // namespace
}  // namespace wl
