/*
 * Fights small battles between spawned cards and compares the health lost with figures read from
 * each unit's own row. The Blows suite runs once per row of kBlowCases, so one table drives its
 * checks of the first hit, of splash beside a tower and of the walk to the enemy base. The
 * Specials suite runs every test at levels 0 and 1 with one body, which expects the special at
 * level 1 and plain behaviour at level 0. The Units tests follow a charge to its end or cut it
 * short. The usual pattern is to spawn, advance time with RunUntil or RunFor, then compare.
 */
#include "battle/projectiles/linear_arrow.h"
#include "cards/card_test.h"
#include "engine/render/mesh_renderer.h"

namespace wl {
namespace {

using enum ECondition;

// One unit at one level and what its first blow should do. Omitted fields expect nothing extra:
// {1001, 0} hurts the target alone, while {1008, 1, true, false, {DOT}} also hurts the walker
// beside it and leaves DOT on the target.
struct BlowCase {
    int key;
    int level;
    bool splashesWalker = false;
    bool splashesFlier = false;
    std::vector<ECondition> conditions = {};
};

const BlowCase kBlowCases[] = {
    {1001, 0},
    {1002, 1},
    {1003, 0},
    {1005, 0},
    {1006, 0},
    {1007, 0, true},
    {1007, 1, true},
    {1008, 0, true},
    {1008, 1, true, false, {DOT}},
    {1009, 0},
    {1009, 1, false, false, {MoveSpeed}},
    {1010, 0, true, true},
    {1010, 1, true, true},
    {1011, 0, true, true},
    {1011, 1, true, true},
    {1012, 1},
    {1013, 0},
    {1013, 1, false, false, {DOT}},
    {1014, 1},
    {1015, 0},
    {1016, 0},
    {1017, 0},
    {1018, 0},
    {1019, 0},
    {1020, 0},
    {2001, 0},
};

class Blows : public CardTest, public testing::WithParamInterface<BlowCase> {};

TEST_P(Blows, FirstOneLandsOnTheTargetAndSplashesAsItShould) {
    const BlowCase& c = GetParam();
    const auto target = SpawnDummy(ETeam::Red, kSloth, 0, 3);
    // Both bystanders stand about 0.92 from the target (0.6 across, 0.7 beyond it) and farther
    // from the attacker than the target is, so the target is the nearest and their losses measure
    // splash.
    const auto walker = SpawnSturdy(ETeam::Red, 1005, 0.6f, 2.3f);
    const auto flier = SpawnDummy(ETeam::Red, kBat, -0.6f, 2.3f);
    const auto attacker = Spawn(ETeam::Blue, c.key, 0, 5, c.level);
    const int damage = BlowOf(*attacker);

    // The run ends at the target's first loss, so the sums below describe a single blow.
    ASSERT_TRUE(RunUntil([&] { return Lost(*target) > 0; }));
    EXPECT_EQ(Lost(*target), damage);
    EXPECT_EQ(Lost(*walker), c.splashesWalker ? damage : 0);
    EXPECT_EQ(Lost(*flier), c.splashesFlier ? damage : 0);
    // The whole list is compared, so an unexpected condition fails as surely as a missing one.
    EXPECT_EQ(ConditionsOf(*target), c.conditions);
    // _skill_active_2 means something different from card to card, so it is read as a slowing only
    // when the blow laid MoveSpeed. A value of 0.3 would leave the target 0.7 of its row's speed.
    const float slowing = Has(*target, MoveSpeed) ? attacker->Row()._skill_active_2 : 0;
    EXPECT_FLOAT_EQ(target->Stat(EEntityStat::MovSpeed), target->Row()._move_speed * (1 - slowing));
}

TEST_P(Blows, SplashReachesATowerBesideTheTargetButLaysNothingOnIt) {
    const BlowCase& c = GetParam();
    // The tower's m_nHP rises from 0 as it is hit. The high maximum leaves room for a full blow,
    // so the gauge shows the exact damage and the tower stays Neutral.
    TopTower().m_nMaxHP = 10'000;
    const auto target = SpawnSturdy(ETeam::Red, kSloth, 3.8f, 0);
    const auto attacker = Spawn(ETeam::Blue, c.key, 3.8f, 2, c.level);

    ASSERT_TRUE(RunUntil([&] { return Lost(*target) > 0; }));
    // The tower has no column of its own in the table: it is expected to take splash exactly when
    // a walker does.
    EXPECT_EQ(TopTower().m_nHP, c.splashesWalker ? BlowOf(*attacker) : 0);
    EXPECT_EQ(TopTower().TeamType, ETeam::Neutral);
    EXPECT_TRUE(ConditionsOf(TopTower()).empty());
}

TEST_P(Blows, UnitFindsItsWayToTheEnemyBase) {
    const auto unit = Spawn(ETeam::Red, GetParam().key, 1, -8, GetParam().level);
    const auto base = Entities().FindControllerListByKey(ETeam::Blue, 5302).at(0);
    // The huge health lets the unit outlast resistance on its way, so the test depends on finding
    // the path and not on winning fights.
    unit->m_nHP = 1'000'000;
    EXPECT_TRUE(RunUntil([&] { return Lost(*base) > 0; }, 90));
}

// Test names are built from key and level, as in Unit1007_Level1. They must be unique, so a key
// may recur in the table only with another level.
INSTANTIATE_TEST_SUITE_P(Cards, Blows, testing::ValuesIn(kBlowCases), [](const auto& info) {
    return fmt::format("Unit{}_Level{}", info.param.key, info.param.level);
});

/// Each special is there at level 1 and missing at level 0.
class Specials : public CardTest, public testing::WithParamInterface<int> {
protected:
    bool Upgraded() const { return GetParam() != 0; }
    Ref<EntityController> AddHero(int key, float x = 0) { return Spawn(ETeam::Blue, key, x, 5, GetParam()); }
    Ref<EntityController> AddIdleHero(int key) { return SpawnDummy(ETeam::Blue, key, 0, 5, GetParam()); }
    /// Lets the hero's cooldown pass while it stands still.
    Ref<EntityController> AddRestedHero(int key, float x = 0) {
        const auto hero = AddHero(key, x);
        // The AI is stopped before time advances, so the hero cannot act until the test has placed
        // the other units. The caller has to release it with AIProcStart.
        hero->AIStop();
        RunFor(hero->m_fSkillCoolTime + 0.1);
        return hero;
    }
};

TEST_P(Specials, AntelopeFansOutFiveStunningShots) {
    const auto antelope = AddRestedHero(1012);
    const auto walker = SpawnDummy(ETeam::Red, kSloth, 0, 2);
    // Standing 1.6 across and 3 ahead of the antelope, the flier is about 28 degrees off the
    // centre line, so an outer shot of the fan must reach it.
    const auto flier = SpawnDummy(ETeam::Red, kBat, 1.6f, 2);
    antelope->AIProcStart();
    const auto shots = [] { return World::FindComponents<LinearArrow>(); };
    // At level 0 the full 2 seconds must pass without a shot; at level 1 a shot must appear within
    // them.
    ASSERT_EQ(RunUntil([&] { return !shots().empty(); }, 2), Upgraded());
    if (!Upgraded()) return;

    ASSERT_EQ(shots().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The expected yaws are 150, 165, 180, 195 and 210 degrees, a fan centred on the way
        // toward smaller z. The check relies on the shots being listed in that order.
        EXPECT_LT(Distance(shots()[i]->Obj().Forward(), YawRotation(150 + 15 * i) * kForward), 0.01f);
    }
    ASSERT_TRUE(RunUntil([&] { return shots().empty(); }, 1.2));
    EXPECT_EQ(Lost(*flier), BlowOf(*antelope, antelope->Row()._skill_active_2));
    EXPECT_TRUE(Has(*walker, Stun) && Has(*flier, Stun));
    EXPECT_TRUE(RunUntil([&] { return !antelope->IsProcSkill(); }, 1));
}

TEST_P(Specials, BearIgnoresUnitsAndChargesTheTower) {
    const auto bear = AddRestedHero(1004, 4.6f);
    const auto inTheWay = SpawnDummy(ETeam::Red, kSloth, 4.6f, 3);
    bear->AIProcStart();
    // The tight limit at level 1 demands the charge; at level 0 the bear gets 8 seconds for an
    // ordinary approach.
    ASSERT_TRUE(RunUntil([] { return TopTower().m_nHP > 0; }, Upgraded() ? 1.5 : 8));
    EXPECT_EQ(TopTower().m_nHP, BlowOf(*bear, Upgraded() ? bear->Row()._skill_active_2 : 1));
    EXPECT_EQ(Lost(*inTheWay), 0);
    EXPECT_FALSE(bear->IsProcSkill());
    EXPECT_FLOAT_EQ(bear->Stat(EEntityStat::MovSpeed), bear->Row()._move_speed);
    EXPECT_EQ(bear->Obj().GetLayer(), Layer("BlueTeam"));
}

TEST_P(Specials, OrangutanDrawsEnemiesOffTheirTargets) {
    const auto ape = AddRestedHero(1014);
    SpawnDummy(ETeam::Red, kSloth, 0, 4);
    const auto decoy = SpawnDummy(ETeam::Blue, kSloth, 2.5f, 3);
    const auto enemy = Spawn(ETeam::Red, 1013, 2, 3.8f);
    RunFor(0.3);
    // The enemy must already have chosen the decoy, or its later target would not show that the
    // ape drew it away.
    ASSERT_EQ(enemy->m_Target, decoy);
    ape->AIProcStart();
    RunFor(3);
    EXPECT_EQ(enemy->m_Target, Upgraded() ? ape : decoy);
    EXPECT_FALSE(ape->IsProcSkill());
}

TEST_P(Specials, TermiteHidesAndBitesHardOnce) {
    const auto termite = AddHero(1019);
    const double timeToHide = termite->Row()._skill_active_2 + 0.2;
    termite->AIStop();
    RunFor(timeToHide);
    const Material& skin = termite->Obj().GetInTree<MeshRenderer>()->GetMaterial();
    EXPECT_EQ(termite->IsInvisible, Upgraded());
    EXPECT_EQ(skin.color.a, Upgraded() ? 0.5f : 1);

    const auto prey = SpawnDummy(ETeam::Red, kSloth, 0, 4);
    termite->AIProcStart();
    ASSERT_TRUE(RunUntil([&] { return Lost(*prey) > 0; }));
    const int firstBite = Lost(*prey);
    // The bite out of hiding deals a fixed amount from the row, not a multiple of the normal blow.
    // The next bite must be a normal one again.
    EXPECT_EQ(firstBite, Upgraded() ? Truncate(termite->Row()._skill_active_1) : BlowOf(*termite));
    EXPECT_EQ(skin.color.a, 1);
    ASSERT_TRUE(RunUntil([&] { return Lost(*prey) > firstBite; }));
    EXPECT_EQ(Lost(*prey) - firstBite, BlowOf(*termite));

    Kill(*prey);
    termite->AIStop();
    RunFor(timeToHide);
    // Even a hit of 0 damage must leave the termite visible.
    termite->Hitted(ETeam::Red, UnitAttackType::All, 0);
    EXPECT_FALSE(termite->IsInvisible);
}

TEST_P(Specials, TortoiseHealsItsSideAroundIt) {
    const EntityList healed = {AddIdleHero(1020), SpawnSturdy(ETeam::Blue, kBat, 1.5f, 5)};
    const EntityList others = {SpawnDummy(ETeam::Red, kSloth, 0, 3.5f),
                               SpawnDummy(ETeam::Blue, kSloth, -4, 5)};
    for (const auto& unit : {healed[0], healed[1], others[0], others[1]}) unit->m_nHP = 100;
    // A span of 2.2 cooldowns has room for two heals but not for a third.
    RunFor(2.2 * healed[0]->m_fSkillCoolTime);
    // Each heal is truncated before doubling: a value of 30.9 would give 60, not 61.
    const int twoHeals = 2 * Truncate(healed[0]->Row()._skill_active_2);
    for (const auto& unit : healed) EXPECT_EQ(unit->m_nHP, 100 + (Upgraded() ? twoHeals : 0));
    for (const auto& unit : others) EXPECT_EQ(unit->m_nHP, 100);
}

TEST_P(Specials, TurtleLeavesABomb) {
    const auto turtle = SpawnDummy(ETeam::Blue, 1015, 4.6f, 1.4f);
    turtle->SetLevel(GetParam());
    const auto flier = SpawnDummy(ETeam::Red, kBat, 4, 2);
    // The outsider stands 0.3 beyond _skill_active_2, measured from the turtle at z 1.4, so it
    // must stay unhurt.
    const auto outsider = SpawnDummy(ETeam::Red, kSloth, 4.6f, 1.7f + turtle->Row()._skill_active_2);
    const double untilBlast = 1 + turtle->Row()._skill_active_1;
    // These figures are read before the kill, because the turtle's reference is empty by the time
    // they are needed.
    const int damage = Upgraded() ? Truncate(turtle->Row()._skill_active_3) : 0;
    Kill(*turtle);
    RunFor(untilBlast - 0.1);
    EXPECT_FALSE(turtle);
    EXPECT_EQ(Lost(*flier), 0);
    // The first check came 0.1 seconds before the expected blast, and this brings the next one 0.3
    // seconds after it.
    RunFor(0.4);
    EXPECT_EQ(Lost(*flier), damage);
    EXPECT_EQ(TopTower().m_nHP, damage);
    EXPECT_EQ(Lost(*outsider), 0);
    RunFor(2);
    EXPECT_FALSE(World::Find("TurtleBomb"));
}

TEST_P(Specials, MonitorLeavesHatchlingsOfItsLevel) {
    const auto monitor = AddIdleHero(1016);
    const int brood = Truncate(monitor->Row()._skill_active_1);
    Kill(*monitor);
    RunFor(1.2);
    EXPECT_FALSE(monitor);
    const EntityList young = Entities().FindControllerListByKey(ETeam::Blue, 2001);
    ASSERT_EQ(std::ssize(young), Upgraded() ? brood : 0);
    for (const auto& child : young) EXPECT_EQ(child->m_nLevel, 1);
}

TEST_P(Specials, PhoenixRisesOnceFromADeathByPoison) {
    const auto phoenix = AddHero(1018);
    phoenix->SetCondition(ETeam::Red, DOT, 5, 9999, 0, true, "", false);
    phoenix->SetCondition(ETeam::Red, Weakness, 9, 0.5f, 0, true, "", false);
    ASSERT_TRUE(RunUntil([&] { return phoenix->IsDead(); }));
    RunFor(phoenix->Row()._skill_active_1 + 2.2);
    // At level 0 the dead phoenix has been removed and its reference is empty; at level 1 the same
    // object must still be there.
    ASSERT_EQ(phoenix != nullptr, Upgraded());
    if (!Upgraded()) return;

    EXPECT_EQ(phoenix->m_nHP, Truncate(phoenix->Stat(EEntityStat::HP) * phoenix->Row()._skill_active_2));
    EXPECT_TRUE(ConditionsOf(*phoenix).empty());
    const auto prey = SpawnDummy(ETeam::Red, kSloth, 0, -2.5f);
    EXPECT_TRUE(RunUntil([&] { return Lost(*prey) > 0; }));
    // The second death must be final at level 1 too, so the reference has to become empty.
    Kill(*phoenix);
    RunFor(1.2);
    EXPECT_FALSE(phoenix);
}

INSTANTIATE_TEST_SUITE_P(Levels, Specials, testing::Values(0, 1));

using Units = CardTest;

TEST_F(Units, AChargeReachesTheBaseFromTheEdgeOfSight) {
    const auto base = Entities().FindControllerListByKey(ETeam::Red, 5302).at(0);
    const auto bear = Spawn(ETeam::Blue, 1004, 0, -4, 1);
    bear->m_fSkillCoolTime = 0.3f;
    ASSERT_TRUE(RunUntil([&] { return Lost(*base) > 0; }));
    // The first loss must equal the charge's multiplied blow. A bear that stopped short and then
    // struck normally would fail here.
    EXPECT_EQ(Lost(*base), BlowOf(*bear, bear->Row()._skill_active_2));
}

TEST_F(Units, WhateverCutsAChargeShortLeavesTheTowerUnhurt) {
    const std::function<void(EntityController&)> interruptions[] = {
        [](auto& bear) { bear.SetCondition(ETeam::Red, Stun, 3, 0, 0, true, "", false); },
        [](auto& bear) { bear.SetCondition(ETeam::Red, Hold, 3, 0, 0, true, "", false); },
        [](auto& bear) { Kill(bear); },
        [](auto&) { TopTower().Hitted(ETeam::Blue, UnitAttackType::All, TopTower().m_nMaxHP); },
    };
    for (const auto& interrupt : interruptions) {
        const auto bear = Spawn(ETeam::Blue, 1004, 4.6f, 5, 1);
        bear->m_fSkillCoolTime = 0.5f;
        ASSERT_TRUE(RunUntil([&] { return bear->IsProcSkill(); }));
        // With the cooldown long again, no second charge can begin during the wait and blur the
        // result.
        bear->m_fSkillCoolTime = 7;
        Step(2);
        interrupt(*bear);
        // The gauge is read after the interruption, since the last one changes the tower itself.
        const int gauge = TopTower().m_nHP;
        const Vec3 stoppedAt = bear->GetPosition();
        RunFor(0.7);
        EXPECT_FALSE(bear->IsProcSkill());
        // A bear that has lost control must stop almost on the spot, while one that can still act
        // may walk on a little.
        EXPECT_LT(Distance(bear->GetPosition(), stoppedAt), bear->IsUnableControl() ? 0.1f : 1);
        EXPECT_EQ(TopTower().m_nHP, gauge);
        EXPECT_FALSE(World::Find("ef_qel_m_tapir_dash"));
        Kill(*bear);
        // The wait lets the dead bear disappear before the next round spawns another in the same
        // place.
        RunFor(1.2);
    }
}

}  // namespace
}  // namespace wl
