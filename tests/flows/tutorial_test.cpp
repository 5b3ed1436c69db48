/*
 * Plays the tutorial battle as different players would: obedient, impatient, clumsy, wasteful or
 * slow. Read taps through a step's texts and FollowPointer taps where the game points; the lesson
 * helpers chain the two in the order that the tutorial demands, and TakeEveryLesson runs them all.
 * Every text read is kept in m_read, for comparison and for failure messages. On request the
 * battle clock is checked frame by frame meanwhile, to prove that it stops in the lessons' pauses.
 */
#include "battle/entity/entity_manager.h"
#include "battle/entity/tower_controller.h"
#include "battle_scene/hud/battle_hud.h"
#include "battle_scene/tutorial/lessons.h"
#include "bot/tutorial/bot_ai_tuto.h"
#include "content/scenes/battlefield/layout.h"
#include "core/framework/scene_base.h"
#include "core/player/ingame_state.h"
#include "engine/room/room.h"
#include "engine/world/clock.h"
#include "flows/sub_page_test.h"
#include "net/client/client_manager.h"
#include "support/match_play.h"

namespace wl {
namespace {

using Lessons::kBearSlot;
using Lessons::kShieldSlot;

constexpr int kBear = 1004;
constexpr int kStringMatchCutOff = 199;
// The step in which WatchTheClock advances the game; kLongestClockStep is built on it.
constexpr double kFrame = 1.0 / 30;
/// The clock's routine looks every 0.1 s of battle time, which at 30 frames a second is 3 or 4 frames.
constexpr float kLongestClockStep = 0.1f + kFrame + 1e-3f;

// Does not sign in beforehand, unlike the lobby pages' fixtures, because a first run reaches the
// tutorial straight from the terms. Tests that start from the lobby sign in themselves.
class Tutorial : public GameTest {
protected:
    void TearDown() override { EXPECT_EQ(Missing(), std::vector<std::string>{}); }

    void AcceptTheTerms() {
        Load("Intro");
        WaitFor("PopupTerms");
        Wait(0.5);
        for (const char* button : {"OnClickCheck1", "OnClickCheck2", "OnClickAgree"}) Tap(button);
    }
    void SignInAfterwards() {
        WaitForScene("Loding");
        // Skipping may have ended the tutorial in the middle of a pause, which must not outlive
        // it.
        EXPECT_EQ(Clock::TimeScale(), 1);
        SignIn(*this, "Ann");
    }

    /// Reads each of the step's texts and taps on.
    void Read(const std::string& step) {
        WaitFor("m_Step" + step);
        // One step may show several texts in the same label. Each tap brings up the next, until
        // the last one hides the step.
        while (Sees("m_Step" + step)) {
            Look();
            m_read.push_back(Text("m_Step" + step + "_Label"));
            // Taken before the tap, because the tap may be what ends the pause.
            const bool bPaused = Clock::TimeScale() == 0;
            Tap("OnClickStep" + step);
            if (bPaused) WatchTheClock(kFrame);
        }
    }
    /// Taps where the pointer is, which must be on that spot.
    void FollowPointer(const Vec2& target) {
        Look();
        const Vec2 pointer = Find("ef_ui_hereCircle_001/Ring").center;
        // Compares the pointer with the widget or spot that the lesson is about, within 12 units
        // on screen. The message names the last text, so a Read must have come before.
        EXPECT_LT(glm::distance(pointer, target), 12) << "after " << m_read.back();
        const bool bPaused = Clock::TimeScale() == 0;
        TapAt(pointer);
        // A whole second, as the battle may run on from here, and a clock that made up for the
        // pause would jump now.
        if (bPaused) WatchTheClock(1);
    }
    void Look() {
        const bool bPaused = Clock::TimeScale() == 0;
        // The separate time for paused texts applies only if it is set; at -1 each text gets
        // m_readingSeconds.
        const double fSeconds =
            bPaused && m_pausedReadingSeconds >= 0 ? m_pausedReadingSeconds : m_readingSeconds;
        if (m_bWatchClock) {
            // Starts the comparison afresh, since time may have passed unwatched since the last
            // look.
            m_fClock = PlayTime(*this);
            WatchTheClock(fSeconds);
        } else {
            Wait(fSeconds);
        }
        EXPECT_TRUE(Sees("PopupGameTuto/OnClickSkip"));
        ExpectTextsFit("the tutorial");
        if (!m_shots.empty()) Shot(fmt::format("{}_{:02}", m_shots, ++m_nShots));
    }

    /// While the clock is watched, lets that much time pass a frame at a time: the clock must stand still
    /// while the battle is paused, and never move by more than one look of its routine. A tap that may
    /// have ended a pause is watched for a while after, where the battle runs on anyway.
    void WatchTheClock(double seconds) {
        if (!m_bWatchClock) return;
        // Rounds to whole frames: 0.6 seconds are 18 frames, and 0 seconds none at all.
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            const bool bPaused = Clock::TimeScale() == 0;
            Wait(kFrame);
            const float fClock = PlayTime(*this);
            const std::string after = m_read.empty() ? "the start" : m_read.back();
            // Only a frame that both began and ended in the pause must leave the clock unmoved; in
            // one where the pause began or ended it may still advance.
            if (bPaused && Clock::TimeScale() == 0) {
                EXPECT_EQ(fClock, m_fClock) << "under " << after;
            }
            // Holds in every frame, paused or not, so that time which passed in a pause cannot be
            // added in one leap afterwards.
            EXPECT_LE(fClock - m_fClock, kLongestClockStep) << "after " << after;
            m_fClock = fClock;
        }
    }

    Vec2 OnHand(int place, std::string_view widget) { return Find(CardPart(place, widget)).center; }
    // Throws if the bear is not on the field, whether not yet placed or already dead, so call it
    // only between the two.
    SeenEntity Bear() {
        for (const SeenEntity& entity : CreaturesOf(*this, ETeam::Blue)) {
            if (entity.key == kBear) return entity;
        }
        throw std::runtime_error("there is no bear");
    }

    void PickTheBear() {
        Read("1");
        Read("1_2");
        FollowPointer(OnHand(kBearSlot, "OnClickSlot"));
    }
    void PickTheShield() {
        Read("4");
        FollowPointer(OnHand(kShieldSlot, "OnClickSlot"));
    }
    // Looks the bear up at the last moment, because he walks on whenever the battle is not paused.
    void ShieldTheBear() { FollowPointer(Project(Bear().position)); }
    void UpgradeTheBear() {
        Read("7");
        FollowPointer(OnHand(kBearSlot, "m_sprUpButton"));
    }
    void TakeEveryLesson() {
        PickTheBear();
        FollowPointer(Find("OnClickStep3").center);
        Wait(1);
        // Taken before the shield is up. Equal health at step 7 shows that the shield has kept off
        // every blow in between.
        const int nFullHealth = Bear().hp;
        PickTheShield();
        ShieldTheBear();
        WaitFor("m_Step7");
        EXPECT_EQ(Bear().hp, nFullHealth);
        UpgradeTheBear();
        WaitFor("m_Step9");
        EXPECT_EQ(Bear().level, 1);
        Read("9");
    }
    void Win() {
        // The skip button leaves the screen when the match is decided, which ends the play.
        PlayUnitsUntil(*this, [this] { return !Sees("OnClickSkip"); });
        EXPECT_TRUE(Sees("ef_ui_qel_winFire"));
    }

    double m_readingSeconds = 0.6;
    /// For a text under which the battle is paused; below 0, the same as any other.
    double m_pausedReadingSeconds = -1;
    bool m_bWatchClock = false;
    float m_fClock = 0;
    std::vector<std::string> m_read;
    std::string m_shots;
    int m_nShots = 0;
};

TEST_F(Tutorial, AFirstRunLeadsFromTheTermsThroughEveryLessonToAWinAndTheLobby) {
    m_shots = "tutorial_en";
    AcceptTheTerms();
    TakeEveryLesson();
    ASSERT_EQ(m_read.size(), 18u);
    // The texts are strings 526 to 543, in the order in which they were read.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(m_read[i], ComUtil::GetString(526 + i));
    // The enemy holds back until the lessons are over and only then sends units.
    EXPECT_TRUE(CreaturesOf(*this, ETeam::Red).empty());
    WaitUntil([&] { return !CreaturesOf(*this, ETeam::Red).empty(); });

    Win();
    SignInAfterwards();
    EXPECT_FALSE(Sees("PopupMessage"));
}

TEST_F(Tutorial, TheReplayFromTheOptionsEndsInTheLobby) {
    RestartGame({.language = Language::Korean});
    m_shots = "tutorial_ko";
    SignIn(*this, "Ann");
    Tap("OnclickSystem");
    Wait(0.5);
    Tap("OnClickTuto");
    TakeEveryLesson();
    Tap("OnClickSkip");
    WaitForScene("Lobby");
    // The battle had begun, and was left unfinished.
    WaitFor("PopupMessage");
    EXPECT_EQ(Text("PopupMessage/description"), ComUtil::GetString(kStringMatchCutOff));
}

TEST_F(Tutorial, SkippingTheGreetingLeadsToTheSignIn) {
    AcceptTheTerms();
    WaitFor("m_Step1");
    Tap("PopupGameTuto/OnClickSkip");
    SignInAfterwards();
    Wait(0.2);
    EXPECT_FALSE(Sees("PopupMessage"));
}

TEST_F(Tutorial, SkippingInAPauseSetsTimeGoingAgain) {
    AcceptTheTerms();
    PickTheBear();
    // Places the bear without FollowPointer, which is enough to bring on step 4 and its pause.
    TapField(*this, 3, 8);
    WaitFor("m_Step4");
    EXPECT_EQ(Clock::TimeScale(), 0);
    Tap("PopupGameTuto/OnClickSkip");
    SignInAfterwards();
}

TEST_F(Tutorial, ASlowAndClumsyPlayerIsNeverStuckAndStillWins) {
    m_readingSeconds = 7;
    AcceptTheTerms();
    PickTheBear();
    // Taps other cards, a level button, the speech panel and the screen's edge, and goes back.
    // None of it may leave the step or cost a point.
    const auto fumble = [this](const std::string& step) {
        const int nMana = ShownMana(*this);
        for (const int place : {0, 3, 5}) Tap(CardPart(place, "sprIcon"));
        Tap(CardPart(0, "OnClickLevelUp"));
        Tap("Speech/Panel");
        TapAt({4, 300});
        Do("back");
        EXPECT_TRUE(Sees(step));
        EXPECT_EQ(ShownMana(*this), nMana);
    };
    fumble("m_Step3");
    // Neither a spot in the enemy's half, where z is negative, nor a drag from the field to the
    // hand places the bear. The tap after these does.
    TapField(*this, 0, -8);
    Drag(Project({3, Field::kGroundY, 8}), OnHand(kBearSlot, "sprIcon"));
    ASSERT_TRUE(Sees("m_Step3"));
    TapField(*this, -3, 8);

    // Between two lessons the hand is his: he picks a card up, puts it back, and leaves another picked.
    PickCard(*this, 3);
    Wait(0.3);
    Tap("CancelArea");
    PickCard(*this, 5);
    PickTheShield();
    // The bear is still alone: neither of the cards picked up in between was played.
    EXPECT_EQ(CreaturesOf(*this, ETeam::Blue).size(), 1u);
    // The gauge was full at 10. The bear's cost has gone, and the one point is what the time since
    // has brought.
    EXPECT_EQ(ShownMana(*this), 10 - BattleCard(kBear).nCost + 1) << "one point has come back meanwhile";
    fumble("m_Step6");
    // Far from the lane where the bear was placed, so the shield may well miss him; the lesson
    // must go on all the same.
    TapField(*this, 3, -6);

    UpgradeTheBear();
    Read("9");
    Win();
    SignInAfterwards();
}

TEST_F(Tutorial, ASpendingSpreeLeavesTheShieldAffordableAndCostsTheBearNoLevel) {
    AcceptTheTerms();
    PickTheBear();
    TapField(*this, 3, 8);
    Tap(CardPart(kBearSlot, "OnClickLevelUp"));
    // Empties the gauge after the level has been bought, so that the shield can be played only if
    // the tutorial sees to the points itself.
    BattleHud::OnScreen()->OnCallbackUpdateCost(0);
    PickTheShield();
    ShieldTheBear();
    EXPECT_EQ(ShownMana(*this), 0);
    UpgradeTheBear();
    // One level from the spree and one from the lesson: the early purchase neither replaces the
    // lesson's nor is lost.
    EXPECT_EQ(Bear().level, 2);
    WaitFor("m_Step9");
}

TEST_F(Tutorial, TheBearTakesATowerFromWhereverHeIsPlaced) {
    m_readingSeconds = 0.1;
    SignIn(*this, "Ann");
    // Both lanes, near and far, and the middle at the back. Each round loads the battle anew and
    // leaves it by the skip button, so nothing carries over.
    for (const Vec2& spot : {Vec2{-5.6f, 7.2f}, {5.6f, 7.2f}, {-5.6f, 10.3f}, {5.6f, 10.3f}, {0, 10.3f}}) {
        SCOPED_TRACE(fmt::format("placed at {}, {}", spot.x, spot.y));
        Do("scene Game_tuto");
        PickTheBear();
        TapField(*this, spot.x, spot.y);
        PickTheShield();
        ShieldTheBear();
        UpgradeTheBear();
        // The last step waits until the bear has taken a tower, so this bounds his way there from
        // every spot.
        WaitFor("m_Step9", 12);
        Tap("PopupGameTuto/OnClickSkip");
        WaitFor("PageMain");
    }
}

TEST_F(Tutorial, AFieldWithoutATopTowerSaysSoOnceWhileTheLessonWaitsForATower) {
    m_readingSeconds = 0.1;
    SignIn(*this, "Ann");
    Do("scene Game_tuto");
    PickTheBear();
    TapField(*this, 3, 8);
    PickTheShield();
    ShieldTheBear();
    // Removed before the last lesson begins to look for it.
    Room::Destroy(EntityManager::Instance().TowerTop->Obj());
    UpgradeTheBear();
    Wait(5);
    EXPECT_FALSE(Sees("m_Step9")) << "the lesson waits for a tower that the bear takes";
    // The 5 seconds give the lesson many chances to look, but the complaint must not be repeated
    // with each.
    EXPECT_EQ(CountLogged("The field has no top lane tower"), 1);
    EXPECT_TRUE(TakeError("The field has no top lane tower"));
}

TEST_F(Tutorial, TimeRunningOutInTheMiddleOfALessonStillLeadsOn) {
    AcceptTheTerms();
    PickTheBear();
    // The battle goes on while he makes up his mind where to put the bear.
    WaitFor("ef_ui_qel_text_draw", ComType::GAME_STEP_FINISH + 10);
    SignInAfterwards();
}

// A slow reader must not lose his first battle to the texts: the clock counts the battle's own time.
TEST_F(Tutorial, TheClockStandsStillWhileATextIsReadAndTheStepsComeOnBattleTime) {
    // The first pass reads in no time, which gives the battle time that the lessons need by
    // themselves.
    m_readingSeconds = 0;
    SignIn(*this, "Ann");
    Do("scene Game_tuto");
    TakeEveryLesson();
    const float fAtOnce = PlayTime(*this);
    Tap("OnClickSkip");
    WaitFor("PageMain");

    // The second pass spends 5 seconds on each paused text and must still end within a second of
    // the first on the battle's clock.
    m_pausedReadingSeconds = 5;
    m_bWatchClock = true;
    m_read.clear();
    Do("scene Game_tuto");
    PickTheBear();
    // No pause has come yet, so until now the battle's time has been the real one.
    const double fMatchStart = Clock::RealTime() - PlayTime(*this);
    const double fRealAtFirstPause = Clock::RealTime();
    FollowPointer(Find("OnClickStep3").center);
    Wait(1);
    PickTheShield();
    ShieldTheBear();
    UpgradeTheBear();
    Read("9");
    const float fRead = PlayTime(*this);
    EXPECT_NEAR(fRead, fAtOnce, 1) << "after " << Clock::RealTime() - fRealAtFirstPause << " s of lessons";
    WatchTheClock(2);

    // From here nobody fights, and the match runs its whole length.
    World::FindComponent<BotAITuto>()->StopGame();
    ClientManager::Instance().IsGameFinished = true;
    const IngameState& state = *ClientManager::Instance().GetCurScene()->GetGameState();
    // The real time since the start that the battle's clock did not count. No pause follows, so
    // from here battleTime can take this sum off the real clock and judge the steps without asking
    // the game's own clock.
    const double fPaused = Clock::RealTime() - fMatchStart - PlayTime(*this);
    EXPECT_GT(fPaused, 80) << "the lessons' texts were read for that long";
    const auto battleTime = [&] { return Clock::RealTime() - fMatchStart - fPaused; };
    // Empties the gauge and counts the points that come back. The time must be too short to fill
    // it, or the full gauge would hide the true rate.
    const auto manaIn = [&](double seconds) {
        BattleHud::OnScreen()->OnCallbackUpdateCost(0);
        Wait(seconds);
        return ShownMana(*this);
    };
    const auto stepAt = [&](ETimeStep eStep) {
        WaitUntil([&] { return state.HasStep(eStep); }, ComType::GAME_STEP_FINISH);
        return battleTime();
    };
    EXPECT_NEAR(stepAt(ETimeStep::OpenMiddle), ComType::GAME_STEP_MIDDLE, 0.2);
    EXPECT_FALSE(EntityManager::Instance().IsOpenMiddleLine) << "the centre tower is still on its way";
    WaitUntil([] { return EntityManager::Instance().IsOpenMiddleLine; });

    // Starts 15 seconds before the points come faster, so that a count of 12 seconds ends before
    // the change.
    WaitUntil([&] { return battleTime() > ComType::GAME_STEP_RESOURCE - 15; }, ComType::GAME_STEP_FINISH);
    const int nManaBefore = manaIn(12);
    EXPECT_FALSE(state.HasStep(ETimeStep::ResDubble));
    EXPECT_NEAR(stepAt(ETimeStep::ResDubble), ComType::GAME_STEP_RESOURCE, 0.2);
    // Twice the rate in the same 12 seconds, give or take 2 points for the rounding to whole ones:
    // after 4 points before, 6 to 10 would pass.
    EXPECT_NEAR(manaIn(12), 2 * nManaBefore, 2);
    EXPECT_NEAR(stepAt(ETimeStep::SuddenDeath), ComType::GAME_STEP_SUDDEN, 0.2);
    // He holds the lane tower that the last lesson waited for.
    WaitFor("ef_ui_qel_winFire", ComType::GAME_STEP_FINISH);
    // The match ends on battle time as well, however long the texts were read.
    EXPECT_NEAR(battleTime(), ComType::GAME_STEP_FINISH, 0.5);
}

}  // namespace
}  // namespace wl
