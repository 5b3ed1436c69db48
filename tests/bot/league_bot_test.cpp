/*
 * Seats a league bot on the still board and judges it by the plays the guest hears. A test picks a
 * league and a deck, holds or sets the points, and compares the names, the pace or the landing
 * points with what that league should give. Card "0" is the wave of minions and the given keys
 * follow from "1". League number and think time are set before the game starts.
 */
#include "battle/entity/tower_controller.h"
#include "bot/league/bot_ai.h"
#include "bot_test.h"
#include "core/player/data_manager.h"

namespace wl {
namespace {

using enum ETeam;

class LeagueBotTest : public BotTest {
protected:
    BotAI& Start(int nLeague, const std::vector<int>& keys) {
        DataManager::Instance().SetLeague(nLeague);
        BotAI& bot = Seat<BotAI>();
        bot.mThinkTime = BotAI::ThinkTimeFor(nLeague);
        bot.StartGame(keys);
        return bot;
    }
};

TEST_F(LeagueBotTest, TheLeagueSetsItsStrength) {
    const struct {
        int league;
        double cycle;
        int level;
        bool minions;
        double perPoint;
    } cases[] = {{100, 0.3, 3, true, 3},  {101, 1.2, 0, true, 3}, {102, 1.2, 0, true, 3},
                 {103, 1.2, 1, true, 3},  {104, 0.7, 1, true, 3}, {105, 0.7, 2, false, 3},
                 {106, 0.7, 2, false, 3}, {107, 0.3, 3, false, 2}};
    // The pace is 100 seconds divided by the plays heard, so 83 plays give 1.20. Ten points are
    // put back before each frame, so price never slows a cycle.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.league);
        // The flag outlives a bot and the previous round left it raised; without this reset the
        // points would come twice as fast.
        Reach(ETimeStep::ResDubble, false);
        const BotAI& bot = Start(expected.league, {1002});
        const auto plays = Listen(100, 10);
        const auto count = [&](const char* name) { return std::ranges::count(plays, name, &Move::name); };

        EXPECT_NEAR(100.0 / (count("0") + count("1")), expected.cycle, 0.04);
        EXPECT_EQ(count("0") > 0, expected.minions);
        EXPECT_EQ(bot.cards[0].nLevel, expected.level);
        EXPECT_EQ(bot.cards[1].nLevel, expected.level);
        EXPECT_NEAR(SecondsPerPoint(), expected.perPoint, 0.11);
        Reach(ETimeStep::ResDubble);
        EXPECT_NEAR(SecondsPerPoint(), expected.perPoint / 2, 0.11);
    }
}

TEST_F(LeagueBotTest, SavesUpAndPaysAndEarnsAPointPerHundredExperience) {
    BotAI& bot = Start(105, {1001});
    const int nCost = bot.cards[1].nCost;
    EXPECT_EQ(Names(Listen(10, nCost - 1), [](const auto& name) { return name == "1"; }), "");

    // Set once instead of held, so that the payment shows. Seven frames are one cycle of league
    // 105, enough for a single play.
    bot.m_nCost = nCost;
    EXPECT_EQ(Names(Listen(0.7)), "1 ");
    bot.StopGame();
    // A point may have come in while listening, so a balance of 0 or 1 is accepted.
    EXPECT_LE(bot.m_nCost, 1);

    bot.m_nCost = 0;
    for (const int nExp : {250, 99}) bot.AddExp(nExp);
    EXPECT_EQ(bot.m_nCost, 1);
    EXPECT_EQ(Names(Listen(5, 10)), "");
}

TEST_F(LeagueBotTest, PlacesForwardWhereItHoldsATowerUnlessPressed) {
    const struct {
        ETeam top, bottom;
        int invaders;
        float minX, maxX, minZ, maxZ;
    } cases[] = {{Neutral, Blue, 0, -5.5f, 5.5f, -9, -7.5f},
                 {Red, Red, 0, 0.8f, 5.5f, -6, -2},
                 {Blue, Red, 1, -5.5f, -0.8f, -6, -2},
                 {Red, Red, 2, -5.5f, 5.5f, -9, -7.5f}};  // Blue's summoner makes the third.
    Start(105, {1002});
    for (const auto& expected : cases) {
        ClearBoard();
        Entities().TowerTop->ChangeTeam(expected.top);
        Entities().TowerBot->ChangeTeam(expected.bottom);
        Entities().FinishGame();  // No tower shoots the dummies.
        Stand(Blue, expected.invaders, -4);
        const auto plays = Listen(10, 10);
        // Guards against an empty pass: with no plays the loop below would check nothing.
        ASSERT_GT(plays.size(), 5u);
        for (const Move& play : plays) {
            for (const Vec3& at : play.points) {
                EXPECT_TRUE(at.x >= expected.minX && at.x <= expected.maxX && at.z >= expected.minZ &&
                            at.z <= expected.maxZ)
                    << at.x << ", " << at.z;
            }
        }
    }
}

TEST_F(LeagueBotTest, AWaveTakesTheMiddleLaneOnceItIsOpen) {
    Start(101, {});
    EXPECT_EQ(Listen(3, 10).at(0).points.size(), 2u);
    Reach(ETimeStep::OpenMiddle);
    // Each point of a wave is one lane, and the third must be the first waypoint of Red's middle
    // path.
    const std::vector<Vec3> points = Listen(2, 10).at(0).points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[2], Entities().GetWayPointList(Red, EMinionDirect::Middle)[0]);
}

// Two casts fit into 20 seconds at twelve-second intervals; a third would need at least 24. With
// three on both sides the attack, card 1, goes first.
TEST_F(LeagueBotTest, CastsForFreeOnAGroupOfThreeEveryTwelveSeconds) {
    const std::tuple<int, int, const char*> cases[] = {{2, 2, ""}, {3, 3, "1 1 "}, {2, 3, "2 2 "}};
    for (const auto& [enemies, own, casts] : cases) {
        ClearBoard();
        Stand(Blue, enemies, 4);
        Stand(Red, own, 6);
        const BotAI& bot = Start(101, {110, 107});
        ASSERT_EQ(CategoryOf(bot.cards[1]), SkillCategory::Attack);
        EXPECT_EQ(Names(Listen(20, bot.cards[0].nCost), [](const auto& name) { return name != "0"; }), casts);
    }
}

}  // namespace
}  // namespace wl
