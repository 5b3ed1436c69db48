/*
 * Casts skill cards among placed units and compares losses, conditions, positions and lifetimes
 * with values read from the skill table, so a change of balance needs no new numbers. Attack
 * skills share one test driven by a table of expected outcomes, and support skills share a fixture
 * with near and spared units; both run at levels 0 and 1. The remaining tests cover direction,
 * late arrivals, pushing and pulling, walls and mines. Sturdy dummies stand in where a weaker one
 * might die and hide part of the damage.
 */
#include "battle/skills/skill_mine.h"
#include "cards/card_test.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

using enum ECondition;

constexpr Vec3 kByTower = At(4, 1);

/// What a skill has done to those in its area, some seconds after it was cast.
struct Outcome {
    // Seconds after the cast at which losses and conditions are read.
    double checkAt;
    // Seconds from the cast until the skill's object is gone.
    double lifetime;
    int unitLoses = 0;
    // Read from the neutral tower's `m_nHP`, which counts up.
    int towerLoses = 0;
    // Compared as a whole, so an extra condition fails the case as well as a missing one.
    std::vector<ECondition> conditions = {};
    // Factor on the victim's movement speed, measured against an untouched unit of the same kind.
    float speedLeft = 1;
    float powerLeft = 1;
    bool sparesFliers = false;
};

struct AttackCase {
    int key;
    // Takes the table values because the outcome depends on the level, which is chosen only when
    // the case runs.
    Outcome (*expect)(const SkillValues& e);
};

// Field units per second. A ball whose first value is a range of 10 would live for 10 / 5 = 2
// seconds.
constexpr float kBallSpeed = 5;

// Skills that strike after a delay appear twice: once just before the blow, when nothing may have
// happened, and once after it.
const AttackCase kAttackCases[] = {
    {102, [](auto& e) { return Outcome{1, e[3], e.Whole(2), e.Whole(2) / 2, {Hold}, 1, 1, true}; }},
    {104,
     [](auto& e) {
         return Outcome{1, e[3], e.Whole(2), e.Whole(2) / 2, {AtkSpeed, MoveSpeed}, 1 - e[4]};
     }},
    {105,
     [](auto&) {
         return Outcome{1.4, 4.5};
     }},
    {105,
     [](auto& e) {
         return Outcome{1.4 + e[3], 4.5, e.Whole(2), e.Whole(2) / 2, {Stun}};
     }},
    {106,
     [](auto&) {
         return Outcome{0.9, 4};
     }},
    {106,
     [](auto& e) {
         return Outcome{2, 4, e.Whole(2), e.Whole(2) / 2};
     }},
    {108,
     [](auto& e) {
         return Outcome{1, e[1] / kBallSpeed, e.Whole(2), e.Whole(2) / 2};
     }},
    {110, [](auto& e) { return Outcome{1, 1.5, 0, 0, {AttackPow}, 1, 1 - e[3]}; }},
    {111, [](auto& e) { return Outcome{1, e[2], 0, 0, {MoveSpeed}, 1 - e[3]}; }},
    // These three hit on entry and then every second; the poison's later hits find their victim weakened.
    {112,
     [](auto& e) {
         return Outcome{2.5, e[2], 3 * e.Whole(3), 0, {DOT, TransDamage}};
     }},
    {113,
     [](auto& e) {
         // The first hit lands at full value and the two later ones are raised and cut to whole
         // numbers one by one. With e[4] = 50 and e[5] = 0.25 that is 50 + 2 * 62 = 174, not 175.
         return Outcome{2.5, e[2], e.Whole(4) + 2 * Truncate(e.Whole(4) * (1 + e[5])), 0, {DOT, Weakness}};
     }},
    {114,
     [](auto& e) {
         return Outcome{2.5, e[2], 3 * e.Whole(3), 0, {Stun}};
     }},
    {115,
     [](auto& e) {
         return Outcome{1, e[1] / kBallSpeed, e.Whole(2), e.Whole(2) / 2, {Stun}};
     }},
    {116,
     [](auto&) {
         return Outcome{0.9, 2};
     }},
    {116,
     [](auto& e) {
         // Unlike the other blows in this table that reach the tower, the mine's is not halved for
         // it.
         return Outcome{1.5, 2, e.Whole(2), e.Whole(2)};
     }},
};

/// Each case at level 0 and at level 1.
class AttackSkills : public CardTest, public testing::WithParamInterface<std::tuple<AttackCase, int>> {};

TEST_P(AttackSkills, ActOnEnemiesInTheirAreaAndNobodyElse) {
    const auto& [card, level] = GetParam();
    const Outcome c = card.expect(SkillValues(card.key, level));
    const auto walker = SpawnSturdy(ETeam::Red, kSloth, 3.5f, 0.6f);
    const auto flier = SpawnSturdy(ETeam::Red, kBat, 4.2f, 0.7f);
    // The same kind as the walker but about four units from the cast, so it serves both as a
    // bystander and as the measure for unchanged speed and power.
    const auto outsider = SpawnDummy(ETeam::Red, kSloth, 2, 4.5f);
    const auto ally = SpawnDummy(ETeam::Blue, kBat, 4, 0.8f);
    // The tower's count of damage runs upwards, and the high maximum leaves room for all of it.
    TopTower().m_nMaxHP = 10'000;
    const double start = Clock::Time();
    const Ref<Object> skill = Cast(card.key, ETeam::Blue, kByTower, level);

    RunFor(c.checkAt);
    EXPECT_EQ(Lost(*walker), c.unitLoses);
    EXPECT_EQ(Lost(*flier), c.sparesFliers ? 0 : c.unitLoses);
    EXPECT_EQ(TopTower().m_nHP, c.towerLoses);
    EXPECT_EQ(ConditionsOf(*walker), c.conditions);
    EXPECT_EQ(ConditionsOf(*flier), c.sparesFliers ? std::vector<ECondition>() : c.conditions);
    EXPECT_NEAR(walker->Stat(EEntityStat::MovSpeed), outsider->Stat(EEntityStat::MovSpeed) * c.speedLeft,
                1e-3);
    EXPECT_NEAR(walker->Stat(EEntityStat::AtkPower), outsider->Stat(EEntityStat::AtkPower) * c.powerLeft,
                1e-3);
    for (const auto& spared : {outsider, ally}) {
        EXPECT_EQ(Lost(*spared), 0);
        EXPECT_TRUE(ConditionsOf(*spared).empty());
    }

    ASSERT_TRUE(RunUntil([&] { return !skill; }, c.lifetime));
    // Measured from the cast, since the wait above starts only after `checkAt` and would by itself
    // allow too long a life.
    EXPECT_NEAR(Clock::Time() - start, c.lifetime, 0.15);
}

INSTANTIATE_TEST_SUITE_P(Cards, AttackSkills,
                         testing::Combine(testing::ValuesIn(kAttackCases), testing::Values(0, 1)),
                         [](const auto& info) {
                             // The index keeps the names unique, as googletest demands, where a
                             // skill has several cases.
                             return fmt::format("{}_{}", ComUtil::GetSkillName(std::get<0>(info.param).key),
                                                info.index);
                         });

class SupportSkills : public CardTest, public testing::WithParamInterface<int> {
protected:
    /// Casts at the test's level among two allies, an enemy, and an ally who is too far away.
    SkillValues CastAmongUnits(int key) {
        m_near = {SpawnSturdy(ETeam::Blue, kSloth, 1, 4), SpawnSturdy(ETeam::Blue, kBat, 0, 3)};
        m_spared = {SpawnDummy(ETeam::Red, kSloth, -1, 4), SpawnDummy(ETeam::Blue, kSloth, 5, 4)};
        // One low value for everyone makes a heal or a loss easy to read, and leaves the sturdy
        // allies far below their maximum.
        for (const auto& unit : {m_near[0], m_near[1], m_spared[0], m_spared[1]}) unit->m_nHP = 100;
        Cast(key, ETeam::Blue, At(0, 4), GetParam());
        Step(2);
        return {key, GetParam()};
    }

    EntityList m_near, m_spared;
};

TEST_P(SupportSkills, ShieldTakesItsShareOfDamageAndRunsOut) {
    const SkillValues e = CastAmongUnits(101);
    for (const auto& unit : m_spared) EXPECT_FALSE(unit->m_Shield);
    // The shield takes e[2] and the other 30 get through, so 100 becomes 70.
    m_near[0]->Hitted(ETeam::Red, UnitAttackType::All, e.Whole(2) + 30);
    EXPECT_EQ(m_near[0]->m_nHP, 70);
    RunFor(e[3] - 0.3);
    // Looks at the second ally, whose shield was never hit and can end only by time.
    EXPECT_TRUE(m_near[1]->m_Shield);
    RunFor(0.5);
    EXPECT_FALSE(m_near[1]->m_Shield);
}

TEST_P(SupportSkills, SpringHealsOnceMoreThanItsWholeSeconds) {
    const SkillValues e = CastAmongUnits(107);
    RunFor(e[3] + 4);
    // One heal comes at the start and one after each whole second. With e[3] = 5 and e[2] = 20
    // that makes six heals and 100 + 120 = 220.
    for (const auto& unit : m_near) EXPECT_EQ(unit->m_nHP, 100 + (e.Whole(3) + 1) * e.Whole(2));
    for (const auto& unit : m_spared) EXPECT_EQ(unit->m_nHP, 100);
}

TEST_P(SupportSkills, WindQuickensForItsTime) {
    const SkillValues e = CastAmongUnits(109);
    const float factor = 1 + e[3];
    RunFor(e[2] - 0.3);
    for (const auto& unit : m_near) {
        EXPECT_FLOAT_EQ(unit->Stat(EEntityStat::MovSpeed), unit->Row()._move_speed * factor);
        EXPECT_FLOAT_EQ(unit->Stat(EEntityStat::AtkSpeed), unit->Row()._attack_speed * factor);
    }
    for (const auto& unit : m_spared) EXPECT_TRUE(ConditionsOf(*unit).empty());
    RunFor(0.5);
    EXPECT_TRUE(ConditionsOf(*m_near[0]).empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, SupportSkills, testing::Values(0, 1));

using Skills = CardTest;

TEST_F(Skills, StripsAndBallsRunTowardTheCastersEnemy) {
    for (const int key : {108, 112, 115}) {
        for (const ETeam team : {ETeam::Red, ETeam::Blue}) {
            SCOPED_TRACE(key);
            const ETeam enemy = OpponentOf(team);
            // Red attacks towards greater z and Blue towards smaller. For Blue the cast is at z =
            // 1, with one enemy ahead at -4 and one behind at 3.
            const float forward = team == ETeam::Red ? 1 : -1;
            const auto ahead = SpawnDummy(enemy, kSloth, 2.8f, 4 * forward);
            const auto behind = SpawnDummy(enemy, kSloth, 2.8f, -3 * forward);
            const Ref<Object> skill = Cast(key, team, At(2.8f, -forward));
            ASSERT_TRUE(RunUntil([&] { return !skill; }));
            EXPECT_GT(Lost(*ahead), 0);
            EXPECT_EQ(Lost(*behind), 0);
            Kill(*ahead);
            Kill(*behind);
            // Gives the killed dummies time to go before the next round uses the same lane.
            RunFor(1.2);
        }
    }
}

TEST_F(Skills, AnAreaCatchesAUnitThatIsPlacedInsideIt) {
    Cast(104, ETeam::Red, At(0, 4));
    RunFor(0.5);
    // Created half a second after the cast, so it never crosses the rim; the area must notice it
    // all the same.
    const Ref<Object> unit = Create("Models/sloth_blue", At(0, 4), {kSloth, ETeam::Blue, 0});
    RunFor(0.5);
    EXPECT_EQ(Lost(*unit->Get<EntityController>()), SkillValues(104, 0).Whole(2));
}

TEST_F(Skills, MeteorKnocksItsVictimsBack) {
    const auto victim = SpawnDummy(ETeam::Red, kSloth, 0, 4);
    Cast(106, ETeam::Blue, At(0, 4));
    RunFor(3);
    // Pushed towards smaller z, which is Red's own end of the field.
    EXPECT_LT(victim->GetPosition().z, 3.7f);
}

TEST_F(Skills, VortexDragsFromItsRimAndStunsOnlyInItsCoreUntilItEnds) {
    const SkillValues e(114, 0);
    const float rim = e[1] - 0.1f;
    const auto victim = SpawnSturdy(ETeam::Red, kSloth, rim, 4);
    const Ref<Object> vortex = Cast(114, ETeam::Blue, At(0, 4));
    RunFor(0.5);
    // The pull is one unit per second, so half a second moves the victim by 0.5.
    EXPECT_NEAR(victim->GetPosition().x, rim - 0.5f, 0.1f);
    EXPECT_FALSE(Has(*victim, Stun));
    EXPECT_TRUE(RunUntil([&] { return Has(*victim, Stun); }, e[2]));
    ASSERT_TRUE(RunUntil([&] { return !vortex; }));
    // It is dragged for e[2] seconds but not past the centre: from 2.9, two seconds would leave it
    // at 0.9, and four at 0.
    EXPECT_NEAR(victim->GetPosition().x, std::max(rim - e[2], 0.f), 0.2f);
    // The wait above stops as soon as the vortex is gone; the stun gets a few more frames to
    // lapse.
    Step(3);
    EXPECT_FALSE(Has(*victim, Stun));
}

TEST_F(Skills, WallTurnsWalkersAsideWhileItStands) {
    for (const int level : {0, 1}) {
        const Ref<Object> wall = Cast(103, ETeam::Red, At(3.1f, 5), level);
        const double start = Clock::Time();
        const auto walker = Spawn(ETeam::Blue, 1002, 3.1f, 7);
        ASSERT_TRUE(RunUntil([&] { return walker->GetPosition().z < 5; }, 5));
        // On passing the wall's line the walker must be well to one side, which shows that it went
        // around and not through.
        EXPECT_GT(std::abs(walker->GetPosition().x - 3.1f), 1.5f);
        // Removed so that it cannot get in the way of the next level's round.
        Kill(*walker);
        ASSERT_TRUE(RunUntil([&] { return !wall; }, 20));
        EXPECT_NEAR(Clock::Time() - start, SkillValues(103, level)[2], 0.15);
    }
}

TEST_F(Skills, MineShowsOnlyToItsOwnSideAndOutwaitsATower) {
    const SkillValues e(116, 0);
    const Ref<SkillMine> own = Cast(116, ETeam::Blue, kByTower)->Get<SkillMine>();
    const Ref<SkillMine> hostile = Cast(116, ETeam::Red, At(0, -4))->Get<SkillMine>();
    RunFor(0.9);
    EXPECT_FALSE(own->m_Renderer->IsEnabled());
    // Now 0.5 s short of e[3]. The tower alone has not yet set off the mine, which is shown to its
    // own side but not to the other.
    RunFor(e[3] - 1.4);
    EXPECT_TRUE(own->m_Renderer->IsEnabled());
    EXPECT_FALSE(hostile->m_Renderer->IsEnabled());
    EXPECT_EQ(TopTower().m_nHP, 0);
    RunFor(2);
    // At e[3] + 1.5 seconds the waiting is over: the tower has taken the full blow and both mines
    // are gone, even the one with no target near it.
    EXPECT_EQ(TopTower().m_nHP, e.Whole(2));
    EXPECT_FALSE(own || hostile);
}

}  // namespace
}  // namespace wl
