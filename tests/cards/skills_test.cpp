#include "battle/skills/skill_mine.h"
#include "cards/card_test.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/clock.h"

namespace wl {
namespace {

using enum ECondition;

constexpr Vec3 kByTower = At(4, 1);

struct AttackCase {
    int key;
    int level;
    double checkAt;
    int walkerLoses, flierLoses, towerLoses;
    std::vector<ECondition> conditions;
    double lifetime;
    float speedLeft = 1;
    float powerLeft = 1;
};

const AttackCase kAttackCases[] = {
    {102, 0, 1, 110, 0, 55, {Hold}, 3},
    {102, 1, 1, 135, 0, 67, {Hold}, 3.5},
    {104, 0, 1, 130, 130, 65, {AtkSpeed, MoveSpeed}, 4, 0.5f},
    {104, 1, 1, 160, 160, 80, {AtkSpeed, MoveSpeed}, 4.5, 0.5f},
    {105, 0, 1.4, 0, 0, 0, {}, 4.5},
    {105, 0, 2, 290, 290, 145, {Stun}, 4.5},
    {105, 1, 2.7, 345, 345, 172, {Stun}, 4.5},
    {106, 0, 0.9, 0, 0, 0, {}, 4},
    {106, 0, 2, 430, 430, 215, {}, 4},
    {106, 1, 2, 510, 510, 255, {}, 4},
    {108, 0, 1, 210, 210, 105, {}, 1.2},
    {108, 1, 1, 255, 255, 127, {}, 1.2},
    {110, 0, 1, 0, 0, 0, {AttackPow}, 1.5, 1, 0.5f},
    {110, 1, 1, 0, 0, 0, {AttackPow}, 1.5, 1, 0.45f},
    {111, 0, 1, 0, 0, 0, {MoveSpeed}, 8, 0.5f},
    {111, 1, 1, 0, 0, 0, {MoveSpeed}, 9, 0.45f},
    {112, 0, 2.5, 3 * 55, 3 * 55, 0, {DOT, TransDamage}, 5},
    {112, 1, 2.5, 3 * 67, 3 * 67, 0, {DOT, TransDamage}, 5},
    {113, 0, 2.5, 40 + 2 * 50, 40 + 2 * 50, 0, {DOT, Weakness}, 6},
    {113, 1, 2.5, 49 + 2 * 61, 49 + 2 * 61, 0, {DOT, Weakness}, 6},
    {114, 0, 2.5, 3 * 45, 3 * 45, 0, {Stun}, 3},
    {114, 1, 2.5, 3 * 55, 3 * 55, 0, {Stun}, 3.5},
    {115, 0, 1, 140, 140, 70, {Stun}, 1.4},
    {115, 1, 1, 170, 170, 85, {Stun}, 1.4},
    {116, 0, 0.9, 0, 0, 0, {}, 2},
    {116, 0, 1.5, 300, 300, 300, {}, 2},
    {116, 1, 1.5, 360, 360, 360, {}, 2},
};

class AttackSkills : public CardTest, public testing::WithParamInterface<AttackCase> {};

TEST_P(AttackSkills, ActOnEnemiesInTheirAreaAndNobodyElse) {
    const AttackCase& c = GetParam();
    const auto walker = SpawnDummy(ETeam::Red, kSloth, 3.5f, 0.6f);
    const auto flier = SpawnDummy(ETeam::Red, kBat, 4.2f, 0.7f);
    const auto outsider = SpawnDummy(ETeam::Red, kSloth, 2, 4.5f);
    const auto ally = SpawnDummy(ETeam::Blue, kBat, 4, 0.8f);
    const double start = Clock::Time();
    const Ref<Object> skill = Cast(c.key, ETeam::Blue, kByTower, c.level);

    RunFor(c.checkAt);
    EXPECT_EQ(Lost(*walker), c.walkerLoses);
    EXPECT_EQ(Lost(*flier), c.flierLoses);
    EXPECT_EQ(TopTower().m_nHP, c.towerLoses);
    EXPECT_EQ(ConditionsOf(*walker), c.conditions);
    EXPECT_EQ(ConditionsOf(*flier), c.key == 102 ? std::vector<ECondition>() : c.conditions);
    EXPECT_NEAR(walker->Stat(EEntityStat::MovSpeed), outsider->Stat(EEntityStat::MovSpeed) * c.speedLeft,
                1e-3);
    EXPECT_NEAR(walker->Stat(EEntityStat::AtkPower), outsider->Stat(EEntityStat::AtkPower) * c.powerLeft,
                1e-3);
    for (const auto& spared : {outsider, ally}) {
        EXPECT_EQ(Lost(*spared), 0);
        EXPECT_TRUE(ConditionsOf(*spared).empty());
    }

    ASSERT_TRUE(RunUntil([&] { return !skill; }));
    EXPECT_NEAR(Clock::Time() - start, c.lifetime, 0.15);
}

INSTANTIATE_TEST_SUITE_P(Cards, AttackSkills, testing::ValuesIn(kAttackCases), [](const auto& info) {
    return fmt::format("{}_{}", ComUtil::GetSkillName(info.param.key), info.index);
});

class SupportSkills : public CardTest, public testing::WithParamInterface<int> {
protected:
    /// Casts at the test's level among two allies, an enemy, and an ally who is too far away.
    void CastAmongUnits(int key) {
        m_near = {SpawnDummy(ETeam::Blue, kSloth, 1, 4), SpawnDummy(ETeam::Blue, kBat, 0, 3)};
        m_spared = {SpawnDummy(ETeam::Red, kSloth, -1, 4), SpawnDummy(ETeam::Blue, kSloth, 3.5f, 4)};
        for (const auto& unit : {m_near[0], m_near[1], m_spared[0], m_spared[1]}) unit->m_nHP = 100;
        Cast(key, ETeam::Blue, At(0, 4), GetParam());
        Step(2);
    }

    EntityList m_near, m_spared;
};

TEST_P(SupportSkills, ShieldTakesItsShareOfDamageAndRunsOut) {
    CastAmongUnits(101);
    for (const auto& unit : m_spared) EXPECT_FALSE(unit->m_Shield);
    m_near[0]->Hitted(ETeam::Red, UnitAttackType::All, 400);
    EXPECT_EQ(m_near[0]->m_nHP, GetParam() == 0 ? 20 : 80);
    RunFor(5.7 + GetParam());
    EXPECT_TRUE(m_near[1]->m_Shield);
    RunFor(0.5);
    EXPECT_FALSE(m_near[1]->m_Shield);
}

TEST_P(SupportSkills, SpringHealsFiveTimes) {
    CastAmongUnits(107);
    RunFor(8);
    for (const auto& unit : m_near) EXPECT_EQ(unit->m_nHP, 100 + 5 * (GetParam() == 0 ? 80 : 98));
    for (const auto& unit : m_spared) EXPECT_EQ(unit->m_nHP, 100);
}

TEST_P(SupportSkills, WindQuickensForItsTime) {
    CastAmongUnits(109);
    const float factor = GetParam() == 0 ? 1.4f : 1.45f;
    RunFor(5.7 + GetParam());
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
            const float forward = team == ETeam::Red ? 1 : -1;
            const auto ahead = SpawnDummy(enemy, kSloth, 2.8f, 4 * forward);
            const auto behind = SpawnDummy(enemy, kSloth, 2.8f, -3 * forward);
            const Ref<Object> skill = Cast(key, team, At(2.8f, -forward));
            ASSERT_TRUE(RunUntil([&] { return !skill; }));
            EXPECT_GT(Lost(*ahead), 0);
            EXPECT_EQ(Lost(*behind), 0);
            Kill(*ahead);
            Kill(*behind);
            RunFor(1.2);
        }
    }
}

TEST_F(Skills, AnAreaCatchesAUnitThatIsPlacedInsideIt) {
    Cast(104, ETeam::Red, At(0, 4));
    RunFor(0.5);
    const Ref<Object> unit = Create("Models/sloth_blue", At(0, 4), {kSloth, ETeam::Blue, 0});
    RunFor(0.5);
    EXPECT_EQ(Lost(*unit->Get<EntityController>()), 130);
}

TEST_F(Skills, MeteorKnocksItsVictimsBack) {
    const auto victim = SpawnDummy(ETeam::Red, kSloth, 0, 4);
    Cast(106, ETeam::Blue, At(0, 4));
    RunFor(3);
    EXPECT_LT(victim->GetPosition().z, 3.7f);
}

TEST_F(Skills, VortexDragsFromItsRimAndStunsOnlyInItsCoreUntilItEnds) {
    const auto victim = SpawnDummy(ETeam::Red, kSloth, 2.9f, 4);
    const Ref<Object> vortex = Cast(114, ETeam::Blue, At(0, 4));
    RunFor(0.5);
    EXPECT_NEAR(victim->GetPosition().x, 2.4f, 0.1f);
    EXPECT_FALSE(Has(*victim, Stun));
    ASSERT_TRUE(RunUntil([&] { return !vortex; }));
    EXPECT_LT(victim->GetPosition().x, 0.2f);
    Step(3);
    EXPECT_FALSE(Has(*victim, Stun));
}

TEST_F(Skills, WallTurnsWalkersAsideWhileItStands) {
    for (const int level : {0, 1}) {
        const Ref<Object> wall = Cast(103, ETeam::Red, At(3.1f, 5), level);
        const double start = Clock::Time();
        const auto walker = Spawn(ETeam::Blue, 1002, 3.1f, 7);
        ASSERT_TRUE(RunUntil([&] { return walker->GetPosition().z < 5; }, 5));
        EXPECT_GT(std::abs(walker->GetPosition().x - 3.1f), 1.5f);
        Kill(*walker);
        ASSERT_TRUE(RunUntil([&] { return !wall; }));
        EXPECT_NEAR(Clock::Time() - start, level == 0 ? 6 : 7.5, 0.15);
    }
}

TEST_F(Skills, MineShowsOnlyToItsOwnSideAndOutwaitsATower) {
    const Ref<SkillMine> own = Cast(116, ETeam::Blue, kByTower)->Get<SkillMine>();
    const Ref<SkillMine> hostile = Cast(116, ETeam::Red, At(0, -4))->Get<SkillMine>();
    RunFor(0.9);
    EXPECT_FALSE(own->m_Renderer->IsEnabled());
    RunFor(28.6);
    EXPECT_TRUE(own->m_Renderer->IsEnabled());
    EXPECT_FALSE(hostile->m_Renderer->IsEnabled());
    EXPECT_EQ(TopTower().m_nHP, 0);
    RunFor(2);
    EXPECT_EQ(TopTower().m_nHP, 300);
    EXPECT_FALSE(own || hostile);
}

}  // namespace
}  // namespace wl
