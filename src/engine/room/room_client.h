#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/room/room.h"
#include "engine/room/room_objects.h"
#include "engine/world/system.h"
#include "protocol/link.h"

namespace wl {

/// The state behind the `Room` functions: the link to the relay and the way through lobby and room.
class RoomClient final : public System {
public:
    /// The room that this client is in; all zero outside one.
    const wire::Entered& Membership() const { return m_room; }
    Room::State State() const { return m_state; }
    const std::vector<Room::Listing>& List() const { return m_list; }

    /// Calls go out only when there is someone to hear them, objects only when someone could come.
    bool IsShared() const { return !m_room.others.empty(); }
    bool CanBeJoined() const { return m_room.maxPlayers > 1; }

    bool Connect(std::string version, std::string user);
    void Disconnect();
    bool JoinLobby();
    bool Enter(const wire::EnterRoom& request);
    /// False when the message is too large.
    bool Send(const wire::Message& message) { return m_link->Send(message); }

    void OnDeliver() override;
    void OnLateFrame() override;
    void Poll() override;
    void Settle() override;

    std::string host;
    int port = 0;
    bool autoJoinLobby = false;
    Room::Notifications events;
    RoomObjects objects{*this};

private:
    bool Expect(bool allowed, const char* request) const;
    void EndConnection();

    void Receive(const wire::Welcome& welcome);
    void Receive(const wire::RoomList& list);
    void Receive(const wire::Entered& entered);
    void Receive(const wire::Refused& refused);
    void Receive(const wire::PlayerJoined& joined);
    void Receive(const wire::PlayerLeft& left);
    template <class Message>
    void Receive(const Message& message);

    std::unique_ptr<wire::Link> m_link;
    std::unique_ptr<wire::Link> m_closingLink;  // Finishes its goodbye while the game goes on.
    Room::State m_state = Room::State::Disconnected;
    Room::State m_stateBeforeEntering = Room::State::Disconnected;
    wire::EnterRoom::Mode m_enterMode = wire::EnterRoom::Mode::Join;
    std::vector<Room::Listing> m_list;
    wire::Entered m_room;
    double m_lastPoseTime = 0;
};

}  // namespace wl
