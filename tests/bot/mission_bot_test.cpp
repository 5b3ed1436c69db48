/*
 * Runs the mission scripts against the still board and compares the plays heard with tables of
 * expected names, times and casts. A mission key stands for both a script and a level: the fifteen
 * scripts repeat, and the level changes how fast points come. Most tests hold ten points, so that
 * price does not blur a script's order; the tests about saving and credit set a lower balance. One
 * test alters the shared mission table and puts it back.
 */
#include "bot/missions/mission_scripts.h"
#include "bot_test.h"
#include "core/tables/table_mission.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

using enum ETeam;

class MissionBotTest : public BotTest {
protected:
    // The key goes to the client manager before the bot is seated and started. Seating also
    // destroys the bot of the previous round, so a loop can call this again and again.
    void Start(int nMissionKey) {
        ClientManager::Instance().m_MissionKey = nMissionKey;
        Seat(*AddMissionBot(World::Create("Bot"), nMissionKey)).StartGame();
    }
    static bool IsUpgrade(const std::string& name) { return name.starts_with("u"); }
};

TEST_F(MissionBotTest, EachScriptPlaysItsOwnOrderAtEveryLevel) {
    // How it begins on an empty board with points to spare, and all its upgrades in 50 seconds.
    const std::pair<const char*, const char*> scripts[] = {
        {"u0 0 0 0 ", "u0 u0 u0 "},
        {"u1 1 1 1 ", "u1 u1 u1 "},
        {"u1 1 1 1 ", "u1 u1 u1 "},
        {"u1 1 1 1 ", "u1 u1 u1 "},
        {"1 2 1 2 ", ""},
        {"1 1 u1 1 1 ", "u1 u1 u1 "},
        {"u1 1 2 1 2 ", "u1 u2 u1 u2 "},
        {"u1 1 1 1 ", "u1 "},
        {"u1 2 1 1 2 1 1 ", "u1 u2 u1 u2 "},
        {"u1 1 2 2 2 1 2 2 2 ", "u1 "},
        {"u1 1 2 2 2 1 2 2 2 ", "u1 "},
        {"u1 1 2 2 1 2 2 ", "u1 "},
        {"u1 u1 1 2 2 1 2 2 ", "u1 u1 u1 "},
        {"u1 1 2 1 2 ", "u1 u1 u1 "},
        {"u1 1 1 1 ", "u1 u1 u1 "},
    };
    constexpr double kSecondsPerPoint[] = {3, 2, 1.5};
    for (int nKey = 1; nKey <= kMissionCount; ++nKey) {
        SCOPED_TRACE(nKey);
        // Mission 32, for example, has index 31: 31 % 15 = 1 picks the second script, and 31 / 15
        // = 2 picks 1.5 seconds per point.
        const auto& [beginning, upgrades] = scripts[(nKey - 1) % 15];
        Reach(ETimeStep::ResDubble, false);
        Start(nKey);
        // The full upgrade list needs the long listening, and the first fifteen missions cover
        // each script once. Later levels are checked for their beginning and their speed.
        const auto plays = Listen(nKey <= 15 ? 52 : 12, 10);
        EXPECT_EQ(Names(plays).substr(0, std::strlen(beginning)), beginning);
        if (nKey <= 15) {
            EXPECT_EQ(Names(plays, IsUpgrade), upgrades);
        }

        EXPECT_NEAR(SecondsPerPoint(), kSecondsPerPoint[(nKey - 1) / 15], 0.11);
        Reach(ETimeStep::ResDubble);
        EXPECT_NEAR(SecondsPerPoint(), kSecondsPerPoint[(nKey - 1) / 15] / 2, 0.11);
    }
    // Keys run from 1 to 45, so the numbers just outside must yield no bot.
    EXPECT_FALSE(AddMissionBot(m_bot->Obj(), 0) || AddMissionBot(m_bot->Obj(), 46));
}

TEST_F(MissionBotTest, ACycleTakesASecondAndATickForEachStepItWaitsFor) {
    // The first cycle comes two seconds in, with every timed step due (two ticks each); later ones find
    // them not due (one tick each). The sixth script's opener places twice, a second apart.
    constexpr double kFirstThreePlays[][3] = {
        {2.2, 3.3, 4.4}, {2.2, 3.3, 4.4}, {2.2, 3.3, 4.4}, {2.2, 3.3, 4.4}, {2.0, 3.0, 4.0},
        {2.0, 3.0, 3.2}, {2.2, 3.3, 4.4}, {2.0, 3.0, 4.0}, {2.2, 3.3, 4.4}, {2.0, 3.0, 4.0},
        {2.2, 3.3, 4.4}, {2.2, 3.3, 4.4}, {2.4, 3.6, 4.8}, {2.4, 3.6, 4.8}, {2.4, 3.6, 4.8},
    };
    // At a hundred frames a second a tick of 0.1 s spans ten frames, and the tolerance below is
    // one and a half frames. A script with one timed step thus plays at 2 + 0.2 = 2.2, then 1.1
    // later at 3.3; one with two steps plays at 2.4 and 3.6.
    m_fps = 100;
    for (int nScript = 1; nScript <= 15; ++nScript) {
        SCOPED_TRACE(nScript);
        Start(nScript);
        std::vector<double> times;
        for (const Move& play : Listen(5, 10)) {
            if (!IsUpgrade(play.name)) times.push_back(play.at);
        }
        ASSERT_GE(times.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(times[i], kFirstThreePlays[nScript - 1][i], 0.015) << i;
    }
}

TEST_F(MissionBotTest, AnUnknownLevelKeepsTheSlowestSpeedAfterTheDoubling) {
    using TORVA::TBL::table_mission;
    // A copy of the list, since Clear empties the table that it comes from.
    const auto rows = table_mission::Data::_list;
    table_mission::Data::Clear();
    for (const auto& row : rows) {
        auto values = *row;
        if (values._key <= 2) values._reward_value = values._key == 1 ? 0 : 4;  // No level of the three.
        table_mission::Data::Add(values);
    }
    for (const int nMission : {1, 2}) {
        SCOPED_TRACE(nMission);
        Reach(ETimeStep::ResDubble, false);
        Start(nMission);
        EXPECT_NEAR(SecondsPerPoint(), 3, 0.11);
        Reach(ETimeStep::ResDubble);
        EXPECT_NEAR(SecondsPerPoint(), 3, 0.11);
    }
    // The table is shared by the whole program, so later tests need the old rows. The checks above
    // are EXPECTs, which do not leave the test when they fail.
    table_mission::Data::Clear();
    for (const auto& row : rows) table_mission::Data::Add(*row);
}

TEST_F(MissionBotTest, TheLastFiveCastByTheirOwnRules) {
    const struct {
        int mission, enemies, own, ownKey;
        const char* casts;  // In 29 seconds.
    } cases[] = {
        {11, 1, 0, 0, ""},          {11, 2, 0, 0, "3 3 "},   {12, 2, 0, 0, ""},
        {12, 3, 0, 0, "3 3 3 "},    {13, 2, 0, 0, "3 3 3 "}, {13, 2, 3, 1002, "4 4 4 "},
        {13, 2, 2, 1002, "4 4 4 "},  // Its summoner makes the third of its own group.
        {14, 2, 1, 1001, "3 3 3 "}, {14, 2, 1, 1002, ""},    {14, 3, 1, 1001, "4 4 4 "},
        {15, 2, 1, 1004, "4 4 4 "}, {15, 2, 1, 1013, ""},    {15, 3, 1, 1004, "5 5 5 "},
    };
    for (const auto& expected : cases) {
        ClearBoard();
        Stand(Blue, expected.enemies, 4);
        // Where `own` is 0 nothing is spawned and the key 0 goes unused.
        Stand(Red, expected.own, -5, expected.ownKey);
        Start(expected.mission);
        const auto isCast = [&](const std::string& name) {
            // The upgrade test must come first: std::stoi throws on a name such as "u1".
            return !IsUpgrade(name) && m_bot->cards[std::stoi(name)].eCardType == EDeckCardType::Skill;
        };
        EXPECT_EQ(Names(Listen(29, 10), isCast), expected.casts) << expected.mission;
        // Stopped here because clearing the board steps the battle while this bot is still seated.
        m_bot->StopGame();
    }
}

TEST_F(MissionBotTest, TheLastScriptFillsTheGapsInItsArmy) {
    Start(15);
    const std::pair<int, const char*> additions[] = {{1013, "1"}, {1004, "2"}, {1013, "3"}};
    for (const auto& [nKey, pick] : additions) {
        // The dummies add up from round to round, while Listen removes what the bot places. The
        // army it sees is therefore 1013, then 1013 and 1004, then two of 1013 and one of 1004.
        Stand(Red, 1, -5, nKey);
        EXPECT_EQ(Listen(4, 10).back().name, pick);
    }
}

TEST_F(MissionBotTest, ASavedCardAndTheOpenerHoldEverythingElseUp) {
    Start(6);
    EXPECT_EQ(Names(Listen(10, 9)), "");

    Start(10);
    const int nCheap = m_bot->cards[2].nCost;
    ASSERT_GT(m_bot->cards[1].nCost, nCheap);
    // The points would pay for card 2, but the script is saving for the dearer card 1, so after
    // the upgrade nothing follows until ten points are held.
    EXPECT_EQ(Names(Listen(10, nCheap)), "u1 ");
    EXPECT_EQ(Names(Listen(2, 10)), "1 2 ");
}

TEST_F(MissionBotTest, TheOpeningUpgradeIsPaidOnCreditAndOnlyTheEighthHeedsTheMaximum) {
    const std::pair<int, const char*> openings[] = {
        {8, ""}, {10, "u1 "}, {11, "u1 "}, {12, "u1 "}, {13, "u1 "}};
    for (const auto& [nMission, upgrades] : openings) {
        SCOPED_TRACE(nMission);
        Start(nMission);
        m_bot->cards[1].nMaxLevel = 0;
        m_bot->m_nCost = 1;
        // No points are held here, as that would overwrite the balance checked below.
        const auto plays = Listen(2.5);  // Too short for a point to come.
        EXPECT_EQ(Names(plays), upgrades);
        // An upgrade that costs more than the single point leaves a negative balance; where none
        // was heard the point must still be there.
        EXPECT_EQ(m_bot->m_nCost, 1 - (plays.empty() ? 0 : m_bot->cards[1].nUpgradeCost));
    }
}

}  // namespace
}  // namespace wl
