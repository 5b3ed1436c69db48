#pragma once

#include <optional>

#include "server/rooms/relay.h"
#include "support/engine_test.h"
#include "support/room_peer.h"

namespace wl {

/// An engine whose room and push services point at a real relay.
class RoomTest : public EngineTest {
protected:
    static constexpr const char* kRoomName = "arena";

    explicit RoomTest(EngineDef def = {});

    /// Starts a relay on that port, or on a free one, and points the engine at it.
    void StartRelay(int port = 0);

    /// Connects and creates the room: the engine is its master.
    void HostRoom(int maxPlayers = 2);
    /// Connects and joins the room that a peer has created.
    void JoinRoom();

    /// Lets a scripted player join the engine's room, and steps a frame so that the engine knows.
    RoomPeer& AddGuest();
    /// Lets a scripted player create the room, as its master. The engine has yet to `JoinRoom`.
    RoomPeer& AddHost();

    std::optional<server::Relay> m_relay;

private:
    std::optional<RoomPeer> m_peer;
};

}  // namespace wl
