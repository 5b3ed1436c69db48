#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "server/rooms/peer.h"
#include "server/rooms/relay.h"
#include "server/rooms/relay_room.h"

namespace wl::server {

/// Takes each peer from its greeting to the lobby and a room, or to the list of push receivers.
/// It knows nothing of sockets or threads.
class Switchboard {
public:
    explicit Switchboard(const RelayDef& def) : m_def(def) {}

    /// False when the message makes no sense from this peer at this point.
    [[nodiscard]] bool Receive(Peer& peer, const wire::Message& message);
    /// `fellSilent` when the peer went without a word, and so has not been heard for the silence limit.
    void Remove(Peer& peer, bool fellSilent = false);
    bool Knows(Peer& peer) const { return m_guests.contains(&peer) || m_pushHashes.contains(&peer); }

    /// Sends the room list anew to the lobbies in which it has changed.
    void RefreshLobbies();

    int PlayerCount(std::string_view roomName) const;
    /// Whether a peer who greeted as that user, once hashed, is in a room, or is between rooms after leaving
    /// one that he shared.
    bool IsInRoom(std::string_view userHash) const;
    std::vector<Peer*> PushReceivers(std::string_view tokenHash) const;

private:
    /// A peer that came for the rooms.
    struct Guest {
        std::string version;
        std::string userHash;  ///< Empty for nobody in particular.
        bool inLobby = false;
        std::string roomName;
        int player = 0;  ///< 0 outside a room.
    };
    struct Hosted {
        std::string version;
        RelayRoom room;
    };

    bool Greet(Peer& peer, const wire::Message& message);
    std::string Hash(std::string_view secret) const;
    bool ReceiveOutsideRoom(Peer& peer, Guest& guest, const wire::Message& message);
    bool ReceiveInRoom(const Guest& guest, const wire::Message& message);
    void Enter(Peer& peer, Guest& guest, const wire::EnterRoom& request);
    /// Null when the request can be granted.
    const char* ReasonToRefuse(const Guest& guest, const wire::EnterRoom& request) const;
    wire::RoomList OpenRooms(std::string_view version) const;
    bool HasGuest(std::string_view userHash, bool inRoom) const;

    const RelayDef& m_def;
    std::map<Peer*, Guest> m_guests;
    std::map<Peer*, std::string> m_pushHashes;
    std::map<std::string, Hosted, std::less<>> m_rooms;
    std::set<std::string> m_changedLobbies;  // By version.
    /// Who left a room of several players, and when. The game then shows that match's result in a room of
    /// his own, which it enters on a new connection: he stays in a battle until he is in that room, or until
    /// nothing of his has been heard for the silence limit. A room of one (a lone battle, or the room held
    /// under a result) is left only when he is done with it.
    std::map<std::string, std::chrono::steady_clock::time_point, std::less<>> m_leftShared;
};

}  // namespace wl::server
