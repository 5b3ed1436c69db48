/*
 * Takes the ClientManager singleton through whole connections against a test relay and a scripted
 * API: tutorial, mission, league match, friendly battle, lost link and held room. What was set
 * beforehand decides which kind of battle a connection starts, and the tests read the outcome from
 * the requests sent, the rooms on the relay and the scene reached. Work is spread over frames, so
 * a test settles after each step before it checks anything.
 */
#include "net/client/client_manager.h"

#include "battle/entity/entity_manager.h"
#include "core/events/events.h"
#include "core/player/data_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/room/room.h"
#include "engine/services/analytics.h"
#include "net/client/net_manager.h"
#include "net/net_test.h"

namespace wl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The deck keys are those the fixture sets up, so the two must change together.
constexpr const char* kLeagueFind = R"(ingame/find.do {"cleanRoom":false,"deck_key":[7,8],"room_name":""})";

class ClientManagerTest : public NetTest {
protected:
    ClientManagerTest() {
        DataManager::Instance().m_MyInfo.ready_decks = {{.deck_key = 7}, {.deck_key = 8}};
        Enter("Game_forest");
    }

    /// Long enough for every step from connecting to a request's answer.
    void Settle() { Step(8); }

    // The answer is queued before connecting because a league match sends its request within the
    // same settling; a tutorial sends none.
    void Connect() {
        Succeed();
        m_client.ConnectTolvan();
        Settle();
    }

    ClientManager& m_client = ClientManager::Instance();
    // A second peer on the same relay, used as the opponent or to try whether a room can be
    // entered. It reads m_relay while the fixture is being constructed, so NetTest must have set
    // that by then, not in SetUp.
    RoomPeer m_other{m_relay->Port(), "0.1"};
};

TEST_F(ClientManagerTest, TheTutorialWinsOverAMissionPlaysAloneAndEndsInItsChosenScene) {
    const Heard<CEventTuto> tutorials;
    const Heard<CEventMission> missions;
    m_client.SetTuto(true, ESceneType::Loding);
    m_client.SetMission(true, 3);
    Connect();
    EXPECT_EQ(tutorials.events.size(), 1u);
    EXPECT_TRUE(missions.events.empty());
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(m_relay->RoomExists(m_client.GetRoomName()));
    // The room exists on the relay, yet another peer is turned away.
    EXPECT_FALSE(m_other.JoinRoom(m_client.GetRoomName()));

    m_client.DisconnectTolvan();
    Settle();
    EXPECT_EQ(Scenes::Current(), "Loding");
    EXPECT_THAT(ReadFile(m_profile.Path() / Analytics::kFile).value(), HasSubstr("tutorial_complete"));

    const Heard<CEventMission> laterMissions;
    // The mission set at the start was passed over, not cleared, so switching off the tutorial is
    // enough for the next connection to start it.
    m_client.SetTuto(false, ESceneType::Lobby);
    Connect();
    EXPECT_EQ(laterMissions.events.size(), 1u);
}

TEST_F(ClientManagerTest, ALeagueMatchAsksForARoomCleansUpAStaleOneAndRegistersItsOwn) {
    Connect();
    Succeed();
    // No such room exists on the relay, so the join fails and a second find request goes out, this
    // time with cleanRoom true.
    m_client.JoinRoom("stale");
    Settle();
    Succeed();
    m_client.CreateRoom("unused");
    Settle();

    const std::string room = m_client.GetRoomName();
    // The name passed to CreateRoom is not used: the room gets a generated one, and the same name
    // is registered with the server.
    EXPECT_EQ(room.size(), 36u);
    EXPECT_TRUE(m_other.JoinRoom(room));
    EXPECT_THAT(Sent(), ElementsAre(kLeagueFind,
                                    R"(ingame/find.do {"cleanRoom":true,"deck_key":[7,8],"room_name":""})",
                                    R"(ingame/create.do {"room_name":")" + room + R"(","deck_key":[7,8]})"));
}

TEST_F(ClientManagerTest, AFriendlyBattleInvitesOrFollowsAndTheNextLeagueMatchForgetsIt) {
    // Starting a friendly battle from the lobby must itself lead to the battle scene, which is
    // checked before connecting.
    const auto playAndLeave = [this] {
        Settle();
        EXPECT_EQ(Scenes::Current(), "Game_forest");
        Connect();
        m_client.DisconnectTolvan();
        Settle();
    };
    Enter("Lobby");
    m_client.ResetFriendlyBattleID(42);
    playAndLeave();
    // Read before the next battle can replace it; the name outlives the disconnection.
    const std::string room = m_client.GetRoomName();
    m_client.GoFriendlyBattle("theirs");
    playAndLeave();
    m_client.ResetFriendlyBattleID(0);
    Connect();

    EXPECT_EQ(Scenes::Current(), "Lobby");
    EXPECT_THAT(Sent(),
                ElementsAre(R"(ingame/createWithFriend.do {"room_name":")" + room +
                                R"(","deck_key":[7,8],"friend_account_sid":42})",
                            R"(ingame/find.do {"cleanRoom":false,"deck_key":[7,8],"room_name":"theirs"})",
                            kLeagueFind));
}

TEST_F(ClientManagerTest, ThePlayerWhoStaysTakesOverAndReportsTheFinish) {
    ASSERT_TRUE(m_other.CreateRoom("arena"));
    Connect();
    m_client.JoinRoom("arena");
    Settle();
    // Raised by hand, so that taking over as master can be seen to lower it.
    NetManager::Instance().ShowConnectServer();
    m_other.Leave();
    Settle();
    EXPECT_TRUE(Logged("MASTER SWITCHED ==== OwnerID:2"));
    EXPECT_FALSE(IsBlind());

    const auto opponent = std::make_shared<CMatchPlayer>();
    opponent->account_sid = 9;
    opponent->m_eTeam = ETeam::Blue;
    EntityManager::Instance().SetMatchPlayer(opponent);
    Succeed();
    // The four teams fill win_team, occupation, top_tower and bottom_tower in that order: Red is
    // sent as 0, Blue as 1 and Neutral as 2. The opponent's id and team come from the match player
    // registered above.
    NetManager::Instance().RequestGameEnd(
        CEventFinishGame(ETeam::Red, ETeam::Neutral, ETeam::Red, ETeam::Blue));
    Step();
    EXPECT_EQ(Sent().back(), R"(ingame/finish.do {"room_name":"arena","match_account_sid":9,"win_team":0,)"
                             R"("occupation":2,"top_tower":0,"bottom_tower":1,"match_account_team":1})");
}

TEST_F(ClientManagerTest, ALostConnectionLeadsToTheLobbyAsCutOffUnlessTheResultIsShowing) {
    // The order matters: the first round stays in the battle scene, where the second one starts.
    // Reversed, the first would end in the lobby and the other would not find Game_forest.
    for (const bool resultShowing : {true, false}) {
        Connect();
        m_client.IsAbNormalGameEnd = true;
        m_client.IsDisconnectNoMove = resultShowing;
        Room::Disconnect();
        Settle();
        EXPECT_FALSE(m_client.IsTolvanConnect());
        EXPECT_TRUE(m_client.IsAbNormalGameEnd);
        EXPECT_EQ(Scenes::Current(), resultShowing ? "Game_forest" : "Lobby");
    }
}

// A result page may open after the link has gone, when no notice of leaving is to come.
TEST_F(ClientManagerTest, ARoomHeldWithoutALinkIsHeldAtOnceAndTheNextBattleConnects) {
    m_client.IsDisconnectNoMove = true;
    m_client.HoldRoomAlone();
    Settle();
    EXPECT_TRUE(m_client.IsTolvanConnect());
    EXPECT_EQ(m_relay->PlayerCount(m_client.GetRoomName()), 1) << "the held room";

    m_client.ReleaseHeldRoom();
    Settle();
    EXPECT_FALSE(m_client.IsTolvanConnect());
    // Released before its link is up, it is gone as well.
    m_client.HoldRoomAlone();
    // No frame runs between holding and releasing, so the link has had no time to come up.
    Room::Disconnect();
    m_client.ReleaseHeldRoom();
    Settle();
    m_client.IsDisconnectNoMove = false;
    Connect();
    EXPECT_TRUE(m_client.IsTolvanConnect());
    // The single request belongs to the last connection; holding a room alone asks the server for
    // nothing.
    EXPECT_THAT(Sent(), ElementsAre(kLeagueFind));
}

TEST_F(ClientManagerTest, AFailedMatchRequestLeadsBackToTheLobbyEvenIfItsMessageIsDismissed) {
    // With this flag a lost link alone leaves the scene as it is, so reaching the lobby must come
    // from the failed request. No answer is queued for it.
    m_client.IsDisconnectNoMove = true;
    m_client.ConnectTolvan();
    ASSERT_TRUE(RunUntil([] { return !Message().empty(); }));
    // Called for its effect, to put the message away without pressing its OK button.
    UIManager::Instance().IsOpenEscapePopup();
    Settle();
    EXPECT_FALSE(Room::IsConnected());
    EXPECT_EQ(Scenes::Current(), "Lobby");
}

}  // namespace
}  // namespace wl
