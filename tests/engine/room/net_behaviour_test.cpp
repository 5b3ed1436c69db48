/*
 * Checks how networked objects are created, called, moved and withdrawn between the engine and
 * scripted peers. Pawn sits behind two templates and on a scene object with a fixed view number,
 * and its handlers write what reaches them to a list that the tests compare after a step. RoomPeer
 * sends messages as another player would, malformed ones included, and its inbox shows what the
 * engine sent. HostRoom makes the engine the master, while AddHost followed by JoinRoom gives that
 * part to a peer.
 */
#include "engine/room/net_behaviour.h"

#include <cmath>

#include <gmock/gmock.h>

#include "engine/room/wire_values.h"
#include "engine/world/templates.h"
#include "support/room_test.h"

namespace wl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The valid values are 0 and 1, so the 2, -1 and 9 sent further down are out of range.
enum class Side { Red, Blue };

class Pawn : public NetBehaviour {
public:
    // Each handler is registered with the sender it accepts. The two Cast handlers share a name
    // and differ in parameters, so Overload has to pick the member function meant.
    explicit Pawn(bool playerMayOwn = false) {
        Handle("Order", Sender::Master, &Pawn::Order);
        Handle("Speak", Sender::Owner, &Pawn::Speak);
        Handle("Cast", Sender::Anyone, Overload<>::Of(&Pawn::Cast));
        Handle("Cast", Sender::Anyone, Overload<Vec3>::Of(&Pawn::Cast));
        Handle("Burst", Sender::Master, &Pawn::Burst);
        StreamPose();
        if (playerMayOwn) AllowPlayerOwner();
    }

    std::vector<std::string> heard;
    Side side = Side::Red;
    std::vector<Vec3> route;

private:
    void OnStart() override {
        // Empty creation data is accepted. Otherwise it must hold a side followed by points to the
        // end: {Blue, Vec3(1), Vec3(2)} gives Blue and a route of two. If reading fails, "start"
        // is not recorded.
        if (View().Data().empty() || ReadData(side, RestOf(route))) heard.emplace_back("start");
    }
    // Records every argument, with the first point standing for the list, so a call must bring at
    // least one point. Blue, -3, 2, true and the point (1, 2, 3) become "Blue -3 2 true 3".
    void Order(Side to, int count, float time, bool urgent, const std::vector<Vec3>& points) {
        heard.push_back(fmt::format("{} {} {} {} {}", EnumName(to), count, time, urgent, points.at(0).z));
    }
    void Speak(const std::string& text) { heard.push_back(text); }
    void Cast() { heard.emplace_back("cast"); }
    void Cast(Vec3 at) { heard.push_back(fmt::format("cast at {}", at.x)); }
    // Destroys the object from within its own handler, which shows whether a call leaves before
    // the messages it causes.
    void Burst() { Room::Destroy(Obj()); }
};

class NetObjects : public RoomTest {
protected:
    static constexpr int kTower = 7;

    // The templates and the scene are registered before the scene is loaded. Loading puts the
    // tower in place, so each test starts with that one networked object.
    NetObjects() {
        Templates::Register("Pawn", [](Object& root) { root.Add<Pawn>(); });
        Templates::Register("Avatar", [](Object& root) { root.Add<Pawn>(true); });
        Templates::Register("Plain", [](Object&) {});
        Scenes::Register("Field", [] { World::Create("Tower").Add<Pawn>().View().PlaceInScene(kTower); });
        Engine::Current().LoadSceneNow("Field");
    }

    static Pawn& PawnOf(int view) { return *Room::Find(view)->Get<Pawn>(); }
    // Works only while the engine is the master, since CreateRoomObject returns nothing to other
    // players.
    static Pawn& NewPawn() { return *Room::CreateRoomObject("Pawn", {})->Get<Pawn>(); }

    const std::vector<Vec3> m_points{{1, 2, 3}};
};

TEST_F(NetObjects, AReceivedObjectStartsBeforeItsFirstCallAndOverloadsGoByArguments) {
    RoomPeer& host = AddHost();
    JoinRoom();
    // The object and its three calls arrive within one step, yet OnStart runs first and has read
    // the creation data by then.
    const int view = host.CreateRoomObject("Pawn", {4, 0, 5}, {Side::Blue, Vec3(1), Vec3(2)});
    host.Call(view, "Order", {Side::Blue, -3, 2.f, true, m_points});
    host.Call(view, "Cast", {Vec3(0.5f)});
    host.Call(view, "Cast");
    Step();

    const Pawn& pawn = PawnOf(view);
    EXPECT_THAT(pawn.heard, ElementsAre("start", "Blue -3 2 true 3", "cast at 0.5", "cast"));
    EXPECT_EQ(pawn.side, Side::Blue);
    EXPECT_THAT(pawn.route, ElementsAre(Vec3(1), Vec3(2)));
    EXPECT_EQ(pawn.Obj().Position(), Vec3(4, 0, 5));
    EXPECT_FALSE(pawn.IsMine());
}

TEST_F(NetObjects, ACallToAllRunsAtOnceAndTravelsAheadOfWhatItCauses) {
    HostRoom();
    RoomPeer& guest = AddGuest();
    Pawn& pawn = NewPawn();
    pawn.CallOthers("Speak", "theirs");
    pawn.CallAll("Speak", "ours");
    EXPECT_THAT(pawn.heard, ElementsAre("ours"));
    // Burst runs here at once, but its call was sent first, so Destroy is the last message the
    // guest gets. The Cast that follows finds the object destroyed and is not sent.
    pawn.CallAll("Burst");
    pawn.CallAll("Cast");

    EXPECT_TRUE(std::holds_alternative<wire::Destroy>(guest.Inbox().back()));
    EXPECT_THAT(guest.TakeCallNames(), ElementsAre("Speak", "Speak", "Burst"));
}

TEST_F(NetObjects, CallsWithBadArgumentsAreDropped) {
    RoomPeer& host = AddHost();
    JoinRoom();
    // Each row breaks one rule: an unknown name, an unprintable name, too few or too many
    // arguments, a wrong type, an infinite coordinate, a side above or below the range, a float
    // for an int, and NaN alone or inside a list.
    const std::vector<std::pair<const char*, NetValues>> calls = {
        {"Unknown", {}},
        {"Pro\xE2\n", {}},
        {"Speak", {}},
        {"Speak", {"one", "two"}},
        {"Speak", {1}},
        {"Cast", {Vec3(INFINITY)}},
        {"Order", {2, 0, 0.f, true, m_points}},
        {"Order", {-1, 0, 0.f, true, m_points}},
        {"Order", {0, 0.f, 0.f, true, m_points}},
        {"Order", {0, 0, NAN, true, m_points}},
        {"Order", {0, 0, 0.f, true, std::vector{Vec3(NAN)}}},
    };
    for (const auto& [name, arguments] : calls) host.Call(kTower, name, arguments);
    // A valid call after the bad ones still arrives, so dropping them does not cost the sender his
    // connection.
    host.Call(kTower, "Speak", {"sound"});
    Step();
    EXPECT_THAT(PawnOf(kTower).heard, ElementsAre("start", "sound"));
    EXPECT_TRUE(Logged("Dropped the call \"Unknown\""));
    EXPECT_TRUE(Logged("Dropped the call \"Pro?\?\"")) << "a name need not be UTF-8, nor keep to one line";

    // An int fits neither form of Cast. The caller gets an error and nothing is sent.
    PawnOf(kTower).CallAll("Cast", 1);
    EXPECT_TRUE(TakeError("no handler"));
    EXPECT_THAT(host.TakeCallNames(), IsEmpty());
}

// Player numbers start again in each room, and so does what has been told.
TEST_F(NetObjects, ADroppedCallIsToldOnceForEachPlayerInEachRoom) {
    for (int room = 1; room <= 2; ++room) {
        RoomPeer& host = AddHost();
        JoinRoom();
        for (int time = 0; time < 3; ++time) host.Call(kTower, "Unknown", {});
        Step();
        // Three bad calls in each room add one line to the log, so the count is 1 after the first
        // room and 2 after the second.
        EXPECT_EQ(CountLogged("Dropped the call \"Unknown\""), room);
        Room::Disconnect();
        Step();
    }
}

TEST_F(NetObjects, CallsFromTheWrongSenderAreDropped) {
    HostRoom();
    RoomPeer& guest = AddGuest();
    const int mine = Room::CreateOwnObject("Avatar", {})->Get<NetView>()->Id();
    const int his = guest.CreateOwnObject("Avatar");
    Step();
    // The tower belongs to the room, "mine" to the engine's player and "his" to the guest. From
    // the guest, Speak passes for his own object alone, Cast passes for all three, and Burst for
    // none, although the message carries the master's number.
    for (const int view : {kTower, mine, his}) {
        guest.Call(view, "Speak", {"spoke"});
        guest.Send(wire::Call{view, "Burst", {}, Room::Master()});
        guest.Call(view, "Cast");
    }
    // The rules bind the engine too: it can neither speak for the guest's object nor destroy it,
    // although it is the master.
    PawnOf(his).CallAll("Speak", "in his name");
    Room::Destroy(PawnOf(his).Obj());
    Step();
    EXPECT_THAT(PawnOf(kTower).heard, ElementsAre("start", "cast"));
    EXPECT_THAT(PawnOf(mine).heard, ElementsAre("start", "cast"));
    EXPECT_THAT(PawnOf(his).heard, ElementsAre("start", "spoke", "cast"));
    EXPECT_THAT(guest.TakeCallNames(), IsEmpty());
}

TEST_F(NetObjects, BadObjectsNeverEnterPlay) {
    RoomPeer& host = AddHost();
    JoinRoom();
    const int before = World::ObjectCount();
    host.CreateRoomObject("Unknown");
    host.CreateRoomObject("Plain");
    // Pawn does not allow a player as owner, unlike Avatar.
    host.CreateOwnObject("Pawn");
    host.CreateRoomObject("Pawn", Vec3(NAN));
    host.CreateRoomObject("Pawn", {}, {Side::Red, Vec3(NAN)});
    host.CreateRoomObject("Pawn", {}, {9});
    // The second value should be a point, so the object is refused and the call to it finds
    // nothing to run on.
    host.Call(host.CreateRoomObject("Pawn", {}, {Side::Red, "no point"}), "Burst");
    EXPECT_FALSE(Room::CreateRoomObject("Pawn", {}));
    Step();
    EXPECT_EQ(World::ObjectCount(), before);
    EXPECT_TRUE(Logged("Refused the object \"Pawn\""));
}

TEST_F(NetObjects, PosesGoTenTimesASecondWhileTheyChange) {
    HostRoom();
    RoomPeer& guest = AddGuest();
    Object& object = NewPawn().Obj();
    RunFor(1);
    // Throws away the poses sent so far, so that the count below covers the moving second alone.
    guest.Take<wire::Poses>();

    object.SetRotation(YawRotation(90));
    // Moves the object in each frame of one second. The number of messages stays at ten whatever
    // the frame rate.
    for (int frame = 1; frame <= m_fps; ++frame) {
        object.SetPosition({frame, 0, 0});
        Step();
    }
    EXPECT_EQ(guest.Take<wire::Poses>().size(), 10u);
    RunFor(1);
    const auto last = guest.Take<wire::Poses>();
    // Once the object rests, one or two more messages bring the final pose and then sending stops.
    ASSERT_THAT(last.size(), testing::AnyOf(1u, 2u));
    EXPECT_EQ(PositionOf(last.back().byView.at(0).second), object.Position());
    EXPECT_NEAR(YawOf(RotationOf(last.back().byView.at(0).second) * kForward), 90, 0.01);

    const int his = guest.CreateOwnObject("Avatar");
    guest.Move(his, Vec3(3));
    // A pose that is not finite is ignored and the last good one stays. So is a pose for the
    // tower, which the guest does not own.
    guest.Move(his, Vec3(NAN));
    guest.Move(kTower, Vec3(3));
    Step();
    EXPECT_EQ(Room::Find(his)->Position(), Vec3(3));
    EXPECT_EQ(Room::Find(kTower)->Position(), Vec3(0));
}

TEST_F(NetObjects, ALateJoinerGetsTheLiveObjectsWhereTheyAre) {
    HostRoom();
    Pawn& survivor = NewPawn();
    // Three objects go in three ways. The late joiner is told nothing of the two created ones,
    // which he never had, but must be told to remove the tower, which comes with the scene.
    Room::Destroy(NewPawn().Obj());
    NewPawn().Obj().Destroy();
    Room::Destroy(*Room::Find(kTower));
    survivor.Obj().SetPosition(Vec3(8));
    RunFor(2);

    RoomPeer& guest = AddGuest();
    const auto created = guest.Take<wire::Create>();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].view, survivor.View().Id());
    EXPECT_EQ(PositionOf(created[0].pose), Vec3(8));
    EXPECT_THAT(guest.Take<wire::Destroy>(), ElementsAre(testing::FieldsAre(kTower)));
}

TEST_F(NetObjects, TheMastersLastCallCountsAndHisSuccessorInheritsTheRoomsObjects) {
    RoomPeer& host = AddHost();
    const int avatar = host.CreateOwnObject("Avatar");
    const int unit = host.CreateRoomObject("Pawn");
    JoinRoom();
    const Ref<Object> his = Room::Find(avatar);
    ASSERT_TRUE(his);

    // Sent just before the host leaves, and still carried out. His avatar goes with him, while the
    // room's object stays and passes to the engine.
    host.Call(unit, "Order", {Side::Red, 1, 1.f, false, m_points});
    host.Leave();
    Step();
    EXPECT_FALSE(his);
    EXPECT_THAT(PawnOf(unit).heard, ElementsAre("start", "Red 1 1 false 3"));
    EXPECT_TRUE(PawnOf(unit).IsMine());
    EXPECT_NE(NewPawn().View().Id(), avatar);

    PawnOf(unit).CallAll("Burst");
    // Burst removed the inherited object, so the one left to announce is the pawn created two
    // lines earlier.
    EXPECT_EQ(AddGuest().Take<wire::Create>().size(), 1u);
}

TEST_F(NetObjects, LeavingClearsCreatedObjectsHereButNotForTheOthers) {
    HostRoom();
    RoomPeer& guest = AddGuest();
    const Ref<Pawn> pawn = NewPawn();
    // Queued just before the disconnection and still delivered. No Destroy follows, so the guest
    // keeps the pawn.
    pawn->CallOthers("Speak", "goodbye");
    Room::Disconnect();
    Step();
    EXPECT_FALSE(pawn);
    EXPECT_TRUE(Room::Find(kTower));
    EXPECT_THAT(guest.TakeCallNames(), ElementsAre("Speak"));
    EXPECT_THAT(guest.Take<wire::Destroy>(), IsEmpty());
}

TEST_F(NetObjects, ASceneLoadWithdrawsCreatedObjectsButQuittingDoesNot) {
    HostRoom();
    RoomPeer& guest = AddGuest();
    const int view = NewPawn().View().Id();
    Engine::Current().LoadSceneNow("Field");
    EXPECT_THAT(guest.Take<wire::Destroy>(), ElementsAre(testing::FieldsAre(view)));
    EXPECT_TRUE(Room::Find(kTower));

    NewPawn();
    // Unlike a scene load, a restart tells the guest that the player left and does not withdraw
    // his objects.
    Restart();
    EXPECT_THAT(guest.Take<wire::Destroy>(), IsEmpty());
    EXPECT_THAT(guest.Take<wire::PlayerLeft>(), ElementsAre(testing::FieldsAre(1, 2)));
}

}  // namespace
}  // namespace wl
