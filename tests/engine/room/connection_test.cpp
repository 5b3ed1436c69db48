/*
 * Drives the room client against a relay held by the test and checks which notifications come, in
 * what order and in which frame. The fixture records a short name for each signal it hears, and
 * NextFrame returns what one step of the engine added, so each expectation covers a single frame.
 * RoomPeer plays the other players. LyingRelay takes the relay's place where the answer has to
 * carry a player number the client may have to reject. The last test runs on a real clock, where
 * answers are waited for instead of being expected in a given frame.
 */
#include <limits>
#include <thread>

#include <gmock/gmock.h>

#include "engine/room/net_behaviour.h"
#include "engine/room/room.h"
#include "engine/services/identity.h"
#include "engine/world/templates.h"
#include "protocol/transport.h"
#include "support/room_test.h"

namespace wl {
namespace {

using testing::ElementsAre;

class RoomConnection : public RoomTest {
protected:
    explicit RoomConnection(EngineDef def = {}) : RoomTest(std::move(def)) {
        Room::Notifications& events = Room::Events();
        Watch(events.connected, "connected");
        Watch(events.connectedToMaster, "toMaster");
        Watch(events.connectFailed, "connectFailed");
        Watch(events.joinedLobby, "lobby");
        Watch(events.createdRoom, "created");
        Watch(events.joinedRoom, "joined");
        Watch(events.createFailed, "createFailed");
        Watch(events.joinFailed, "joinFailed");
        Watch(events.randomJoinFailed, "randomJoinFailed");
        Watch(events.playerJoined, "playerJoined");
        Watch(events.playerLeft, "playerLeft");
        Watch(events.masterSwitched, "masterSwitched");
        Watch(events.leftRoom, "left");
        Watch(events.disconnected, "disconnected");
    }

    // Takes a signal of whatever signature and drops its arguments, as the tests compare names and
    // order alone. The name is kept as a pointer, so pass a literal or something else that
    // outlives the subscription.
    template <class... Args>
    void Watch(Signal<Args...>& signal, const char* name) {
        signal.Add([this, name](Args...) { m_heard.emplace_back(name); });
    }

    // Clears the record before the step, so a notification raised directly by a request made
    // between two frames is not returned.
    std::vector<std::string> NextFrame() {
        m_heard.clear();
        Step();
        return m_heard;
    }

    std::vector<std::string> m_heard;
};

TEST_F(RoomConnection, EachRequestIsAnsweredInTheNextFrame) {
    ASSERT_TRUE(Room::Connect("0.1"));
    // A second Connect while the first is pending, and a Create before the client is connected,
    // return false and add nothing to the next frame.
    EXPECT_FALSE(Room::Connect("0.1"));
    EXPECT_FALSE(Room::Create("early", 2));
    EXPECT_THAT(NextFrame(), ElementsAre("connected", "toMaster"));
    Room::JoinLobby();
    EXPECT_THAT(NextFrame(), ElementsAre("lobby"));

    const std::string name = NewGuid();
    EXPECT_THAT(name, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    Room::JoinOrCreate(name, 2);
    EXPECT_THAT(NextFrame(), ElementsAre("created", "joined"));
    EXPECT_EQ(Room::Name(), name);

    RoomPeer guest(m_relay->Port(), "0.1");
    ASSERT_TRUE(guest.JoinRoom(name));
    EXPECT_THAT(NextFrame(), ElementsAre("playerJoined"));
    // The guest is listed by player number, which is 2 for the second to enter.
    EXPECT_THAT(Room::OtherPlayers(), ElementsAre(2));
    guest.Leave();
    EXPECT_THAT(NextFrame(), ElementsAre("playerLeft"));

    Room::Disconnect();
    EXPECT_THAT(NextFrame(), ElementsAre("left", "disconnected"));
    EXPECT_FALSE(Room::IsMaster());
    EXPECT_FALSE(m_relay->RoomExists(name));

    // With automatic joining, "toMaster" is not heard: "connected" comes in one frame and "lobby"
    // in the next. That is why later tests step twice after Connect.
    Room::SetAutoJoinLobby(true);
    Room::Connect();
    EXPECT_THAT(NextFrame(), ElementsAre("connected"));
    EXPECT_THAT(NextFrame(), ElementsAre("lobby"));
}

TEST_F(RoomConnection, ARefusalLeavesTheClientInTheLobbyWhoseListStaysCurrent) {
    Room::SetAutoJoinLobby(true);
    Room::Connect();
    Step(2);
    Room::JoinRandom();
    EXPECT_THAT(NextFrame(), ElementsAre("randomJoinFailed"));
    Room::Join(kRoomName);
    EXPECT_THAT(NextFrame(), ElementsAre("joinFailed"));

    RoomPeer& host = AddHost();
    // The host already has a room of this name, so creating it is refused. The client stays in the
    // lobby, whose list shows that room with one of two places taken.
    Room::Create(kRoomName, 2);
    EXPECT_THAT(NextFrame(), ElementsAre("createFailed"));
    EXPECT_EQ(Room::CurrentState(), Room::State::InLobby);
    EXPECT_THAT(Room::List(), ElementsAre(testing::FieldsAre(kRoomName, 1, 2)));

    Room::JoinRandom();
    EXPECT_THAT(NextFrame(), ElementsAre("joined"));
    EXPECT_FALSE(Room::IsMaster());
    host.Leave();
    // The change of master is heard before the departure that caused it.
    EXPECT_THAT(NextFrame(), ElementsAre("masterSwitched", "playerLeft"));
    EXPECT_TRUE(Room::IsMaster());
}

TEST_F(RoomConnection, ALostOrAbsentRelayEndsInDisconnection) {
    HostRoom(1);
    m_relay.reset();
    EXPECT_THAT(NextFrame(), ElementsAre("left", "disconnected"));
    Room::Connect();
    EXPECT_THAT(NextFrame(), ElementsAre("connectFailed", "disconnected"));

    StartRelay();
    // Disconnecting before the connection is answered gives neither "connected" nor
    // "connectFailed".
    Room::Connect();
    Room::Disconnect();
    EXPECT_THAT(NextFrame(), ElementsAre("disconnected"));
}

class Marker final : public NetBehaviour {
public:
    // Without this a player could not own the object, and CreateOwnObject would fail below
    // whatever number the relay gave.
    Marker() { AllowPlayerOwner(); }
};

/// A relay on loopback that lets anyone in, under the player number it was given.
class LyingRelay {
public:
    explicit LyingRelay(int player) : m_player(player) {
        m_thread = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) Serve();
        });
    }

    int Port() const { return m_host->address.port; }

private:
    // Handles at most one event and waits no more than 10 ms for it, so the loop soon notices a
    // request to stop. Messages that cannot be decoded get no answer.
    void Serve() {
        ENetEvent event;
        if (enet_host_service(m_host.get(), &event, 10) <= 0 || event.type != ENET_EVENT_TYPE_RECEIVE) return;
        const std::optional<wire::Message> message = wire::Consume(event.packet);
        if (!message) return;
        const auto answer = [&](const wire::Message& reply) {
            wire::Queue(*event.peer, wire::Encode(reply), true);
        };
        if (std::holds_alternative<wire::Hello>(*message)) answer(wire::Welcome{});
        if (std::holds_alternative<wire::EnterRoom>(*message)) {
            answer(wire::Entered{.name = "arena", .maxPlayers = 2, .created = true, .player = m_player});
        }
        if (std::holds_alternative<wire::Sync>(*message)) answer(wire::Sync{});
        enet_host_flush(m_host.get());
    }

    const int m_player;
    const ENetAddress m_address = wire::Resolve("127.0.0.1", 0).value();
    // Built after m_address, which it needs. The port asked for is 0, so the system picks a free
    // one, and Port has to read it from the open host.
    const wire::Host m_host = wire::OpenHost(&m_address, 4);
    std::jthread m_thread;  // Last, so that it stops before the host goes.
};

TEST_F(RoomConnection, APlayerNumberWithoutViewsEndsTheConnection) {
    Templates::Register("Marker", [](Object& root) { root.Add<Marker>(); });
    // The first three values lie just outside the valid range at either end. The last is the
    // largest int, where arithmetic that scales the number up would overflow.
    for (const int player : {0, -1, wire::kLastPlayer + 1, std::numeric_limits<int>::max()}) {
        const LyingRelay relay(player);
        Room::SetAddress("127.0.0.1", relay.Port());
        Room::Connect();
        Step();
        Room::JoinOrCreate(kRoomName, 2);
        EXPECT_THAT(NextFrame(), ElementsAre("disconnected")) << player;
        EXPECT_FALSE(Room::CreateOwnObject("Marker", {}));
    }

    // The highest valid number is accepted, and the view number made from it still gives back its
    // creator.
    const LyingRelay relay(wire::kLastPlayer);
    Room::SetAddress("127.0.0.1", relay.Port());
    Room::Connect();
    Step();
    Room::JoinOrCreate(kRoomName, 2);
    EXPECT_THAT(NextFrame(), ElementsAre("created", "joined"));
    const Ref<Object> marker = Room::CreateOwnObject("Marker", {});
    ASSERT_TRUE(marker);
    EXPECT_EQ(wire::CreatorOf(marker->Get<NetView>()->Id()), wire::kLastPlayer);
}

class RoomConnectionInRealTime : public RoomConnection {
protected:
    RoomConnectionInRealTime() : RoomConnection({.virtualClock = false}) {}
};

TEST_F(RoomConnectionInRealTime, WorksWithoutHoldingAFrame) {
    constexpr double kPatience = 1e6;
    RoomPeer& host = AddHost();
    Room::Connect();
    ASSERT_TRUE(RunUntil(Room::IsConnected, kPatience));
    Room::Join(kRoomName);
    ASSERT_TRUE(RunUntil(Room::IsInRoom, kPatience));
    Room::Disconnect();
    // Leaving is heard in the very next frame even on a real clock, while the host's notice of it
    // has to be waited for.
    EXPECT_THAT(NextFrame(), ElementsAre("left", "disconnected"));
    EXPECT_TRUE(RunUntil([&] { return !host.Take<wire::PlayerLeft>().empty(); }, 1000));
}

}  // namespace
}  // namespace wl
