#include "support/room_test.h"

#include "engine/room/room.h"
#include "engine/services/push_service.h"
#include "support/driven_budgets.h"

namespace wl {

RoomTest::RoomTest(EngineDef def) : EngineTest(std::move(def)) { StartRelay(); }

void RoomTest::StartRelay(int port) {
    m_relay.emplace(server::RelayDef{.port = port, .budgets = DrivenRoomBudgets()});
    Room::SetAddress("127.0.0.1", m_relay->Port());
    PushService::SetAddress("127.0.0.1", m_relay->Port());
}

void RoomTest::HostRoom(int maxPlayers) {
    Room::Connect();
    Step();
    Room::Create(kRoomName, maxPlayers);
    Step();
    ASSERT_TRUE(Room::IsMaster());
}

void RoomTest::JoinRoom() {
    Room::Connect();
    Step();
    Room::Join(kRoomName);
    Step();
    ASSERT_TRUE(Room::IsInRoom());
}

RoomPeer& RoomTest::AddGuest() {
    EXPECT_TRUE(m_peer.emplace(m_relay->Port()).JoinRoom(kRoomName));
    Step();
    return *m_peer;
}

RoomPeer& RoomTest::AddHost() {
    EXPECT_TRUE(m_peer.emplace(m_relay->Port()).CreateRoom(kRoomName));
    return *m_peer;
}

}  // namespace wl
