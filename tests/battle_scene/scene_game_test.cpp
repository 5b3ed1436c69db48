/*
 * Follows a match from the search for an opponent to its result, including the orders of events
 * that go wrong when a message comes early, late or not at all. Opponents are the bot, a second
 * game, a plain web client or a relay peer whose calls the test scripts, depending on how much
 * control a case needs. Server answers can also be raised locally as events. Two times matter: the
 * play time of the match, which must agree with the master's, and the server's date, which decides
 * how long a room is held for a guest.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/enum_names.h"
#include "battle/entity/base_tower_controller.h"
#include "battle/entity/tower_controller.h"
#include "battle_scene/match_test.h"
#include "battle_scene/scenes/bot_opponent.h"
#include "core/common/com_type.h"
#include "core/framework/scene_base.h"
#include "core/player/ingame_state.h"
#include "core/tables/table_ai_deck.h"
#include "engine/world/clock.h"
#include "net/api/match.h"
#include "net/client/client_manager.h"
#include "net/records/match.h"
#include "support/battle_test.h"
#include "support/room_peer.h"
#include "support/test_player.h"

namespace wl {
namespace {

// Unlike the hand and page fixtures, this one starts no match. Ann is only signed in, so each test
// chooses how far the search or the match goes.
class SceneGameTest : public MatchTest {
protected:
    // Looks the scene up on each call, so it stays right after a change of scene. It needs a scene
    // with a game state, so it is of no use in mid-change.
    static IngameState& State() { return *World::FindComponent<SceneBase>()->GetGameState(); }

    // Raises a server answer inside the game with just its result filled in. No request is sent,
    // so the server's own state does not change.
    template <class Answer>
    static void Receive(eResult result) {
        Answer answer;
        answer.data.result = result;
        Raise(answer);
    }
    // Stops once the matching page has gone, which is before the battle page is up. Tests use this
    // gap to deliver a start too early.
    void WaitForTheFlight() {
        SeekMatch(*this);
        WaitUntil([&] { return !Sees("PageMatching"); });
    }

    /// Lets time pass with the server's date on this game's clock, since a room is held for a guest by date.
    void WaitOnOneClock(const std::function<bool()>& condition, double limit = 30,
                        std::string_view what = "a condition") {
        WaitUntil(
            [&] {
                // The date is set before each look at the condition, so a condition that reads the
                // server's date sees the current one.
                m_server.SetDate(Clock::Now());
                return condition();
            },
            limit, what);
    }
    /// Ann makes a room, and a web client is offered it. Returns the date of the offer.
    UnixTime OfferAnnsRoomTo(const TestPlayer& guest) {
        m_server.SetDate(Clock::Now());
        SeekMatch(*this);
        // Ann's controller exists only once her room does, so the guest asks after this and is
        // given her room by name. The date returned is the moment from which the holding time
        // counts.
        WaitOnOneClock([] { return bool(EntityManager::Instance().MyController); });
        EXPECT_EQ(guest.Send(api::InGameFind{}).room_name, Room::Name());
        return m_server.Date();
    }

    /// Ann is offered the room of a web client whose relay peer, scripted by the test, is its master.
    /// Returns the view of the master's summoner, which is in place.
    int JoinScriptedHost(const TestPlayer& owner, RoomPeer& master) {
        // The order matters: the relay room must exist and be registered with the server under the
        // same name before Ann searches, or she would not be led to it. The returned view is the
        // target of the later host.Call lines.
        EXPECT_TRUE(master.CreateRoom("room"));
        owner.Send(api::InGameCreate{"room"});
        SeekMatch(*this);
        WaitUntil([] { return Room::IsInRoom(); });
        return master.CreateOwnObject("Prefabs/PrefSummoner", {0, 1000, 0}, {ETeam::Blue});
    }

    RoomPeer NewPeer() const { return RoomPeer(m_server.Port(), ComType::TOLVAN_VERSION); }
};

TEST_F(SceneGameTest, ALateStepAppliesTheMissedOnesOnce) {
    StartQuietMatch();
    // Jumps straight to the third step. The two before it must be made up for, so flags 1 to 3 are
    // set while the first and the last stay clear.
    Raise(CEventIngameStep(ETimeStep::SuddenDeath));
    EXPECT_EQ(State().bStepFlag, (std::array{false, true, true, true, false}));
    EXPECT_EQ(State().eStep, ETimeStep::SuddenDeath) << "what the master tells a late joiner";
    EXPECT_EQ(Text("m_lbMessage"), "The middle lane is open!");
    Wait(4);
    EXPECT_TRUE(EntityManager::Instance().IsOpenMiddleLine);
    EXPECT_TRUE(World::Find("TowerCenterRoad") && !World::Find("TowerCenterWall"));
    EXPECT_TRUE(Sees("m_goManaUp/Now"));

    // A step already applied shows no message a second time, and Finished neither shows one nor
    // sets its flag.
    Raise(CEventIngameStep(ETimeStep::OpenMiddle));
    Raise(CEventIngameStep(ETimeStep::Finished));
    EXPECT_FALSE(Sees("m_goMessage") || State().HasStep(ETimeStep::Finished));
}

// One tower each and both bases standing make a draw, which is reported as Neutral.
TEST_F(SceneGameTest, TheStepsComeOnRealTimeAndEqualTowersDraw) {
    StartQuietMatch();
    Heard<CEventIngameStep> steps;
    Heard<CEventFinishGame> finishes;
    EntityManager::Instance().TowerTop->ChangeTeam(ETeam::Red);
    EntityManager::Instance().TowerBot->ChangeTeam(ETeam::Blue);
    // Steps fall due at about 120, 180 and 240 seconds. Each round looks just before and just
    // after, at 119.8 and 120.2 for the first, then runs on by 59.6 to the next. The loop ends at
    // 299.8, still short of the finish.
    RunFor(119.8);
    for (std::size_t due = 0; due < 3; ++due) {
        EXPECT_EQ(steps.events.size(), due);
        RunFor(0.4);
        EXPECT_EQ(steps.events.size(), due + 1);
        RunFor(59.6);
    }
    EXPECT_TRUE(finishes.events.empty());
    RunFor(2);
    ASSERT_EQ(finishes.events.size(), 1);
    EXPECT_EQ(finishes.events[0].eWinTeam, ETeam::Neutral);
}

/// Its base falls at 298.5 s, while it holds both lane towers. The clock's end comes within the two seconds
/// between the fall and its result, and decides nothing.
class SideWhoseBaseFallsLate : public SceneGameTest, public testing::WithParamInterface<ETeam> {};

TEST_P(SideWhoseBaseFallsLate, LosesWhoeverHoldsTheTowers) {
    const ETeam fallen = GetParam();
    StartQuietMatch();
    Heard<CEventFinishGame> finishes;
    EntityManager::Instance().TowerTop->ChangeTeam(fallen);
    EntityManager::Instance().TowerBot->ChangeTeam(fallen);
    // Subtracts the time already played during the set-up, so the base falls at 298.5 whatever
    // that took.
    RunFor(298.5 - State().fPlayTime);
    for (const auto& base : World::FindComponents<BaseTowerController>()) {
        if (base->TeamType == fallen) base->Hitted(OpponentOf(fallen), UnitAttackType::Near, 100'000);
    }
    // Runs to 301.5, past the end of the clock at 300 and the result of the fall at 300.5. Exactly
    // one finish may be heard, so the two causes must not both report.
    RunFor(3);
    ASSERT_EQ(finishes.events.size(), 1u);
    const CEventFinishGame& result = finishes.events[0];
    const ETeam winner = OpponentOf(fallen);
    EXPECT_EQ(std::tuple(result.eWinTeam, result.eBaseOccu, result.eTopTower, result.eBotTower),
              std::tuple(winner, winner, fallen, fallen));
}

// The suffix of each test name comes from the enum, and googletest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(Sides, SideWhoseBaseFallsLate, testing::Values(ETeam::Red, ETeam::Blue),
                         [](const auto& side) { return std::string(EnumName(side.param)); });

TEST_F(SceneGameTest, AStartThatArrivesEarlyIsNotRepeated) {
    WaitForTheFlight();
    Raise(CEventStartGame());
    // A value that differs from the opening 6 marks the running match. Two seconds is less than
    // one charging period, so it should still read 1 after the second start, with the clock at 2
    // and not back at 0.
    SetMana(1);
    Wait(2);
    Raise(CEventStartGame());
    EXPECT_EQ(ShownMana(*this), 1);
    EXPECT_NEAR(PlayTime(*this), 2, 0.2);
}

TEST_F(SceneGameTest, ARunningMatchIsTakenUpWithItsTimeAndCanBePlayed) {
    WaitForTheFlight();
    // Puts the state where a match already running for 60 seconds would have it, before the battle
    // page opens.
    State().bGameStart = true;
    State().HearPlayTime(60);
    const double heard = Clock::RealTime();
    WaitFor("UIBattleMain");
    Wait(0.5);
    // The time spent opening the page counts too: 60 seconds plus the real time since they were
    // heard. That leaves a little under four minutes, hence 03:5x on the clock.
    EXPECT_NEAR(PlayTime(*this), 60 + Clock::RealTime() - heard, 0.2);
    EXPECT_THAT(Text("m_txtPlayTime"), testing::StartsWith("03:5"));
    PickCard(*this, 1);
    TapField(*this, 3, 8);
    EXPECT_FALSE(MyCreatures().empty());
}

TEST_F(SceneGameTest, ABotGrantedAfterAPlayerCameIsIgnored) {
    Player& bob = AddPlayer();
    SignIn(bob, "Bob");
    SeekMatch(*this);
    Wait(1);
    SeekMatch(bob);
    WaitTogether(*this, bob, [&] { return Sees("m_goVS"); });
    // The grant comes when Bob is already shown as the opponent, so it must not add a bot to a
    // match between two players.
    Receive<CResCreateBot>(eResult::Success);
    WaitTogether(*this, bob, [&] { return Sees("UIBattleMain"); });
    EXPECT_FALSE(World::FindComponent<BotAI>());
}

// Bob searches first and so owns the room, which makes him the master who gives the start. The
// second he waits lets the room exist before Ann looks for one.
TEST_F(SceneGameTest, AMasterLostJustBeforeTheStartLeavesNobodyWaiting) {
    RemotePlayer& bob = AddPlayer();
    SignIn(bob, "Bob");
    SeekMatch(bob);
    bob.Wait(1);
    SeekMatch(*this);
    WaitTogether(*this, bob, [&] { return Sees("m_goVS"); });
    // Bob is not advanced along with Ann here, so his start does not come and she stays on the
    // opponent's page. Once he quits, her game has to go on without him.
    Wait(6);
    EXPECT_FALSE(Sees("UIBattleMain"));
    bob.Quit();
    WaitFor("UIBattleMain");
}

// Here the host is lost one stage sooner, before Ann has been shown an opponent at all.
TEST_F(SceneGameTest, AHostLostBeforeHeAnswersHisGuestLeavesNobodyWaiting) {
    RemotePlayer& bob = AddPlayer();
    SignIn(bob, "Bob");
    SeekMatch(bob);
    bob.Wait(1);
    SeekMatch(*this);
    Wait(3);
    EXPECT_FALSE(Sees("m_goVS"));
    bob.Quit();
    WaitFor("UIBattleMain");
}

TEST_F(SceneGameTest, AHostWhoseGuestNeverComesGetsTheBotOnceHisRoomIsNoLongerHeld) {
    const UnixTime offered = OfferAnnsRoomTo(TestPlayer(m_server.Port(), "Bob"));
    // Ann's search is left running on the shared date, with a longer limit than usual because the
    // hold must run out first. The bot may come after 10 seconds from the offer, and at the latest
    // at 12.
    WaitOnOneClock([&] { return Sees("m_goVS"); }, 45, "an opponent");
    EXPECT_GT(m_server.Date(), offered + 10) << "the room was held for Bob";
    EXPECT_LE(m_server.Date(), offered + 12);
    WaitFor("UIBattleMain");
    EXPECT_TRUE(World::FindComponent<BotAI>());
}

TEST_F(SceneGameTest, AHostWhoseRoomIsPairedStopsAskingForTheBot) {
    const TestPlayer bob(m_server.Port(), "Bob");
    OfferAnnsRoomTo(bob);
    bob.Send(api::InGameOtherAccount{Room::Name()});  // He is told of Ann, and never enters.
    const Heard<CResCreateBot> answers;
    // Long enough for several requests. Exactly one answer may arrive, since the refusal
    // GamePlaying must end the asking while the search itself stays open and can be cancelled.
    Wait(20);
    ASSERT_EQ(answers.events.size(), 1u);
    EXPECT_EQ(answers.events[0].data.result, eResult::GamePlaying);
    EXPECT_TRUE(Sees("PageMatching/OnClickMatchCancle"));
}

TEST_F(SceneGameTest, AGuestWhoComesAtTheLastMomentStillGetsTheMatch) {
    const UnixTime offered = OfferAnnsRoomTo(TestPlayer(m_server.Port(), "Bob"));
    // The last date at which the room is still held; the bot is granted only after it. A guest who
    // enters now must get the match, with no bot beside him.
    WaitOnOneClock([&] { return m_server.Date() == offered + 10; });
    RoomPeer guest = NewPeer();
    ASSERT_TRUE(guest.JoinRoom(Room::Name()));
    WaitOnOneClock([&] { return Sees("UIBattleMain"); });
    EXPECT_FALSE(World::FindComponent<BotAI>());
    EXPECT_EQ(EntityManager::Instance().m_MatchPlayer->nNickname, "Bob");
}

TEST_F(SceneGameTest, AStartHeardBeforeTheOpponentsRecordRunsOnTheMastersClock) {
    RoomPeer host = NewPeer();
    const int summoner = JoinScriptedHost(TestPlayer(m_server.Port(), "Bob"), host);
    // The master first reports a match that has not started, then starts it while Ann still lacks
    // her opponent's record.
    host.Call(summoner, "RpcGameInfo", {ETeam::Blue, false, 0.f, ETimeStep::None});
    host.Call(summoner, "RpcStartGame");
    const double started = Clock::RealTime();
    Wait(0.05);
    ASSERT_TRUE(State().bGameStart && !Sees("UIBattleMain")) << "the start is to wait for the record";
    WaitFor("UIBattleMain");
    Wait(1);
    // The play time counts from the master's start and not from the opening of the page, so the
    // wait for the record must be included.
    EXPECT_NEAR(PlayTime(*this), Clock::RealTime() - started, 0.2);
}

TEST_F(SceneGameTest, AMatchTakenUpLateHasTheMastersTimeStepsAndFlags) {
    RoomPeer host = NewPeer();
    const int summoner = JoinScriptedHost(TestPlayer(m_server.Port(), "Bob"), host);
    // Reports a match in progress at 190 seconds. The next step is sent while the opponent's page
    // is up, before the battle page exists, and it must not be lost.
    host.Call(summoner, "RpcGameInfo", {ETeam::Blue, true, 190.f, ETimeStep::ResDubble});
    const double heard = Clock::RealTime();
    WaitFor("m_goVS");
    host.Call(summoner, "RpcGameStep", {ETimeStep::SuddenDeath});
    WaitFor("UIBattleMain");
    Wait(1);
    EXPECT_NEAR(PlayTime(*this), 190 + Clock::RealTime() - heard, 0.2);
    // Both the steps implied by the first report and the one sent afterwards are present, just as
    // if Ann had been there from the beginning.
    EXPECT_EQ(State().bStepFlag, (std::array{false, true, true, true, false}));
    EXPECT_EQ(State().eStep, ETimeStep::SuddenDeath);
    Wait(4);
    EXPECT_TRUE(EntityManager::Instance().IsOpenMiddleLine);
    EXPECT_TRUE(Sees("m_goManaUp/Now"));
}

TEST_F(SceneGameTest, ASearchThatLosesTheServerEndsInTheLobbyWithAMessage) {
    SeekMatch(*this);
    Wait(1);
    m_server.Stop();
    // The engine has to take in the lost connection before the server returns; the lobby then
    // finds a server that answers.
    Engine::Current().Settle();
    m_server.Start();
    WaitForScene("Lobby");
    WaitFor("PopupMessage");
    EXPECT_TRUE(SeesText("The server cannot be reached"));
}

TEST_F(SceneGameTest, ACardPickedAfterTheEndIsNotPlayedThroughTheResultPage) {
    StartQuietMatch();
    EntityManager::Instance().GameResult(ETeam::Blue, ETeam::Blue);
    Wait(1);
    // The match is decided but the result page is not up yet, so the card can still be touched.
    // Its area must be gone when the page appears.
    PickCard(*this, kBear);
    WaitFor("PageBattleResult");
    EXPECT_FALSE(World::Find("SpawnAreaBaseBlue"));
}

TEST_F(SceneGameTest, ARefusedOpponentCancelsTheMatching) {
    SeekMatch(*this);
    Wait(1);
    Receive<CResInGameOtherAccount>(eResult::Fail);
    WaitForScene("Lobby", 1);
}

// However the server turns down a friendly room, the inviter is told and is not left looking for an opponent.
TEST_F(SceneGameTest, ARefusedFriendlyRoomSaysWhyAndLeadsToTheLobby) {
    // Several results share a text: an account that is not found reads like a friend who is
    // offline, and a plain failure like one who cannot be invited.
    const std::pair<eResult, const char*> refusals[] = {
        {eResult::NotOnline, "Your friend is not online right now."},
        {eResult::GamePlaying, "Bob is in a battle right now. Try again soon."},
        {eResult::NoPush, "Bob cannot receive invitations right now."},
        {eResult::NoFindAccount, "Your friend is not online right now."},
        {eResult::Fail, "Bob cannot receive invitations right now."},
    };
    for (const auto& [result, text] : refusals) {
        SCOPED_TRACE(EnumName(result));
        SeekMatch(*this);
        Wait(1);
        CResInGameCreateWithFriend answer;
        answer.data.result = result;
        answer.data.friend_nickname = "Bob";
        Raise(answer);
        WaitFor("PopupMessage", 5);
        EXPECT_EQ(Text("PopupMessage/description"), text);
        EXPECT_TRUE(TakeError(fmt::format("OnRecvCreateFriendlyRoom Err : {}", EnumName(result))));
        Tap("PopupMessage/OnClickOK");
        // Each round must end in the lobby, because the next one starts a new search from there.
        WaitForScene("Lobby", 5);
    }
}

TEST_F(SceneGameTest, ARefusedResultChangesNothingAndLeadsToTheLobby) {
    StartQuietMatch();
    const int gold = DataManager::Instance().m_MyInfo.gold;
    // A refused result must bring neither the result page nor a reward, so the gold is compared
    // with what it was before.
    Receive<CResInGameFinish>(eResult::NoRoom);
    Wait(6);
    EXPECT_FALSE(Sees("PageBattleResult"));
    EXPECT_EQ(DataManager::Instance().m_MyInfo.gold, gold);
    Tap("PopupMessage/Close");
    WaitForScene("Lobby", 1);
}

TEST_F(SceneGameTest, TheBotThinksAsQuicklyAsThePlayersLeagueAllows) {
    // The league has to be set before the match starts, since the bot's thinking time is checked
    // right after that.
    DataManager::Instance().SetLeague(105);
    StartBotMatch(*this);
    EXPECT_EQ(World::FindComponent<BotAI>()->mThinkTime, 0.5f);
}

TEST_F(SceneGameTest, TheBotSuitsThePlayersLevelAndLeague) {
    // Finds the level of a deck by comparing its five cards, in order, with the rows of the table.
    // An unknown deck gives 0, which matches no expected level and so fails.
    const auto LevelOfDeck = [](const std::vector<int>& deck) {
        for (const auto& row : TORVA::TBL::table_ai_deck::Data::_list) {
            const std::vector cards{row->_deck_card1, row->_deck_card2, row->_deck_card3, row->_deck_card4,
                                    row->_deck_card5};
            if (cards == deck) return row->_level;
        }
        return 0;
    };
    const struct {
        int level, league, deckLevel;
        // Bots are within one level of the player: level 5 meets 4 to 6, while level 1 meets 1 and
        // 2 because there is no level 0.
        std::set<int> botLevels;
    } cases[] = {{1, 103, 1, {1, 2}}, {5, 104, 2, {4, 5, 6}}, {2, 107, 3, {1, 2, 3}}, {1, 100, 3, {1, 2}}};
    for (const auto& player : cases) {
        std::set<int> levels;
        // The levels are drawn at random, so the full set must turn up. If three levels are
        // equally likely, 40 draws miss one of them about three times in ten million.
        for (int i = 0; i < 40; ++i) {
            const auto bot = DrawBotOpponent({.nLevel = player.level, .league_key = player.league});
            levels.insert(bot.master_level);
            EXPECT_EQ(LevelOfDeck(bot.decks), player.deckLevel);
        }
        EXPECT_EQ(levels, player.botLevels);
    }
}

}  // namespace
}  // namespace wl
