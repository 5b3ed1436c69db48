#include "core/common/settings.h"
#include "engine/room/room.h"
#include "engine/world/world.h"
#include "net/test_tools/connect_tools.h"
#include "net/test_tools/test_unit_control.h"
#include "support/game_test.h"
#include "support/room_peer.h"

namespace wl {
namespace {

using State = TestUnitControl::State;

class NetworkTools : public GameTest {
protected:
    static void Connect(Player& player) {
        player.WaitFor("Gui/Button");
        player.Tap("Gui/Button");
        player.WaitUntil([&] { return player.SeesText("InLobby"); });
    }
    static void OpenRoomList(Player& player) {
        player.Tap("OnClickRoom");
        player.Wait(0.5);
    }
    static void Choose(Player& player, std::string_view button) {
        player.Tap(button);
        player.WaitUntil([&] { return player.SeesText("InRoom"); });
    }
    static std::vector<Ref<TestUnitControl>> Units() { return World::FindComponents<TestUnitControl>(); }
    void HostRoom() {
        Load("TestGame");
        Connect(*this);
        OpenRoomList(*this);
        Choose(*this, "OnClickCreate");
    }
};

TEST_F(NetworkTools, TwoClientsMeetInARoomAndTheirUnitsFaceEachOther) {
    HostRoom();
    RemotePlayer& guest = AddPlayer({"--scene", "TestGame"});
    Connect(guest);
    OpenRoomList(guest);
    EXPECT_EQ(guest.Text("mTitle"), "방에 입장하지 못함 (로비에있음)");
    EXPECT_EQ(guest.Text("OnClickBtn1/mButtonText"), Room::Name() + "(1/2)");
    guest.Shot("room_list");
    guest.Tap("OnClickBtn2");
    Choose(guest, "OnClickBtn1");

    TapAt(Project({3, 1, 6}));
    guest.TapAt(guest.Project({-2, 1, -6}));
    for (int i = 0; i < 80; ++i) {
        Wait(0.1);
        guest.Wait(0.1);
    }
    Shot("test_units");
    ASSERT_EQ(Units().size(), 2u);
    const TestUnitControl& mine = *Units()[0];
    const TestUnitControl& his = *Units()[1];
    EXPECT_EQ(mine.currentState, State::FSM_ATK);
    EXPECT_EQ(mine.EnemyTarget.Get(), &his);
    EXPECT_EQ(his.currentState, State::FSM_IDLE) << "only its owner thinks for it";
    const Vec3 between = glm::normalize(his.Obj().Position() - mine.Obj().Position());
    EXPECT_GT(glm::dot(mine.Obj().Forward(), between), 0.98f);
    EXPECT_LT(glm::dot(his.Obj().Forward(), between), -0.98f);

    guest.Tap("Gui/Button");
    guest.Wait(0.1);
    WaitUntil([&] { return Units().size() == 1 && mine.currentState == State::FSM_AI; });
    EXPECT_TRUE(Missing().empty());
}

TEST_F(NetworkTools, TheMasterSendsSetAreaOnceWhenASecondPlayerComes) {
    HostRoom();
    Wait(1);
    RoomPeer guest(m_server.Port());
    ASSERT_TRUE(guest.JoinRoom(Room::Name()));
    Wait(1);
    EXPECT_EQ(guest.TakeCallNames(), std::vector<std::string>{"SetArea"});
}

TEST_F(NetworkTools, AGuestSendsNoSetAreaButTakesTheMasters) {
    RoomPeer host(m_server.Port());
    ASSERT_TRUE(host.CreateRoom("den"));
    Load("TestGame");
    Connect(*this);
    OpenRoomList(*this);
    Choose(*this, "OnClickBtn1");
    Wait(1);
    EXPECT_EQ(host.TakeCallNames(), std::vector<std::string>());

    constexpr int kControlView = 1;
    host.Call(kControlView, "SetArea", {true});
    Wait(0.1);
    EXPECT_FALSE(Logged("Dropped the call"));
    host.Call(kControlView, "SetArea", {3});
    Wait(0.1);
    EXPECT_TRUE(Logged("Dropped the call \"SetArea\": no handler of that name takes these arguments"));
}

TEST_F(NetworkTools, UnitsOfOneOwnerFallIgnoreEachOtherAndTakeDetours) {
    HostRoom();
    TapAt(Project({0, 1, 6}));
    TapAt(Project({1.5f, 1, 6}));
    ASSERT_EQ(Units().size(), 2u);
    const Object& first = Units()[0]->Obj();
    EXPECT_GT(first.Position().y, 5);
    Wait(1.8);
    EXPECT_NEAR(first.Position().y, 1, 0.05);

    Wait(1);
    for (const auto& unit : Units()) EXPECT_EQ(unit->currentState, State::FSM_AI);
    Units()[0]->GoThere({-4, 1, 4});
    WaitUntil([&] { return Distance(first.Position(), {-4, 1, 4}) < 0.3f; });
    WaitUntil([&] { return Distance(first.Position(), {0, 1, 0}) < 1.5f; });
}

TEST_F(NetworkTools, NothingHappensWithoutAConnection) {
    Load("TestGame");
    Wait(0.1);
    TapAt(Project({0, 1, 6}));
    EXPECT_TRUE(Units().empty());

    OpenRoomList(*this);
    EXPECT_EQ(Text("mTitle"), "서버연결안됨");
    Tap("OnClickBtn1");
    Tap("OnClickCreate");
    EXPECT_FALSE(Sees("Panel_LobbyMain"));
}

TEST_F(NetworkTools, TheAutomaticConnectionIsMadeOnce) {
    World::Create("Connector").Add<ConnectAndJoinFix>();
    WaitUntil([] { return Room::CurrentState() == Room::State::InLobby; });
    RoomPeer sameVersion(m_server.Port(), "1.-1");
    ASSERT_TRUE(sameVersion.CreateRoom("den"));
    WaitUntil([] { return Room::List().size() == 1; });

    Room::Disconnect();
    Wait(1);
    EXPECT_FALSE(Room::IsConnected());
}

TEST_F(NetworkTools, TheTestLobbyOpensItsPanelAndSignsIn) {
    Load("TestLobby");
    Wait(0.1);
    Tap("OnClickEvent");
    Wait(0.5);
    Tap("Gui/Button");
    WaitFor("Panel_Login");
    Wait(1);
    EXPECT_TRUE(SeesText("ConnectedToMaster")) << "signing in must not set the game's matching going";
    EXPECT_EQ(Text("OnClickEvent/Caption"),
              "데이터 받기 성공, Result : " + Settings::Current().testAccountId);
    Shot("test_lobby");
}

}  // namespace
}  // namespace wl
