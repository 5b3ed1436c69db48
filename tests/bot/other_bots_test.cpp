/*
 * Exercises the tutorial bot and two prototypes. The first two are seated like the other bots and
 * judged by the plays the guest hears. The thinking prototype sits on a bare object beside its
 * battle state, and its lists, phases and routine are read directly.
 */
#include "bot/prototypes/bot_ai_action.h"
#include "bot/prototypes/bot_ai_think.h"
#include "bot_test.h"

namespace wl {
namespace {

using enum ETeam;

TEST_F(BotTest, TheTutorialBotWaitsForItsCueAndCastsOnlyOnTheBear) {
    BotAITuto& bot = Seat<BotAITuto>();
    bot.SetDeck({1002, 105});
    Stand(Blue, 1, 4);
    bot.UseSkillTuto(1);
    EXPECT_EQ(Names(Listen(5)), "");

    const Vec3 bear = SpawnDummy(Blue, 1004, 2, 5)->GetPosition();
    // Put off into the first steps of Listen, which starts by emptying the guest's inbox and would
    // lose a play made before it.
    bot.CallAfter(0, [&] { bot.UseSkillTuto(1); });
    EXPECT_EQ(Listen(1).at(0).points.at(0), bear);
    EXPECT_EQ(bot.m_nCost, 5);
}

TEST_F(BotTest, TheTutorialBotRaisesEachUnitOnceAndOnlyWhenItCanPay) {
    BotAITuto& bot = Seat<BotAITuto>();
    bot.SetDeck({1002, 1013, 1015});
    bot.cards[2].nMaxLevel = 0;
    bot.StartGame();
    // Held two short, so that a point gained within a frame still leaves it one short. No units
    // are placed either while it saves.
    EXPECT_EQ(Names(Listen(5, bot.cards[0].nUpgradeCost - 2)), "");
    EXPECT_EQ(Names(Listen(50, 10), [](const auto& name) { return name.starts_with("u"); }), "u0 u1 ");
    EXPECT_NE(Names(Listen(1, 10)), "");

    // A price above what the points can ever reach holds nothing up either.
    BotAITuto& stuck = Seat<BotAITuto>();
    stuck.SetDeck({1002});
    stuck.cards[0].nUpgradeCost = ComType::MAX_INGAME_RESOURCE + 1;
    stuck.StartGame();
    EXPECT_EQ(Names(Listen(3, 10)).substr(0, 6), "0 0 0 ");
}

TEST_F(BotTest, TheTutorialBotHealsOnlyTheWoundedInAFight) {
    BotAITuto& bot = Seat<BotAITuto>();
    bot.SetDeck({1002, 107});
    bot.StartGame();
    Stand(Blue, 3, 4);
    Stand(Red, 3, 7);
    const auto isHeal = [](const auto& name) { return name == "1"; };
    EXPECT_EQ(Names(Listen(3, 10), isHeal), "");
    // Three allies and three enemies were not enough while everybody was unhurt; one wounded ally
    // brings the heal.
    Creatures(Red)[0]->m_nHP /= 2;
    EXPECT_NE(Names(Listen(1, 10), isHeal), "");
}

TEST_F(BotTest, TheActionPrototypePicksByCostAndLogs) {
    Seat<BotAIAction>().StartGame({1013, 1002, 1001});
    EXPECT_EQ(Listen(2, 10).back().name, "2");
    Stand(Blue, 4, -4);
    EXPECT_EQ(Listen(1, 10).back().name, "1");
    EXPECT_TRUE(Logged("mIPlaceCountAI_ISMALL_YBIG") && Logged("skillIdx = -1") && Logged("unitIdx = 2"));

    m_bot->StopGame();
    m_bot->m_nCost = 0;
    // Started by hand after the stop, the routine must place a single unit in 30 seconds and then
    // end or rest.
    m_bot->StartRoutine(m_bot->CoPutDownUnit());
    EXPECT_EQ(Listen(30).size(), 1u);
}

TEST_F(BotTest, TheThinkingPrototypeFollowsThePhasesPastItsMissingRoutine) {
    using State = BotAIBattleState;
    Object& object = World::Create("Thinker");
    State& state = object.Add<State>();
    BotAIThink& think = object.Add<BotAIThink>();
    think.Setting(state, nullptr, {BattleCard(1004), BattleCard(1013), BattleCard(1006), BattleCard(107)});
    // Each list holds positions in the deck, not keys: 1013 is the second card and appears as 1.
    EXPECT_EQ((std::vector{think.mUnitNear, think.mUnitRange, think.mUnitAir, think.mSkillHill}),
              (std::vector<std::vector<int>>{{0}, {1}, {2}, {3}}));

    state.StartRoutine(state.CoProcBattleState());
    const RoutineHandle thinking = think.StartRoutine(think.CoThink());
    RunFor(1);
    EXPECT_EQ(state.mBattleState, State::BATTLE_STATE::START);
    state.mStartCondition = State::START_CONDITION::ENEMY_SPAWN;
    RunFor(10);
    state.mMyBaseTowerCondition = State::BASETOWER_CONDITION::MANY_ATTACK;
    RunFor(1);
    EXPECT_EQ(state.mBattleState, State::BATTLE_STATE::ALL_DEFENSE);
    // The error about the absent routine is expected here, and the thinking routine must outlive
    // it.
    EXPECT_TRUE(TakeError("ThinkTower01"));
    EXPECT_TRUE(thinking.IsRunning());
}

}  // namespace
}  // namespace wl
