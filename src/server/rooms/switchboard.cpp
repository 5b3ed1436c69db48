/*
 * Keeps two kinds of peers apart by their greeting: guests, who move between lobby and rooms, and
 * push receivers. A guest's player number decides which messages he may send, and while it is not
 * 0 his room exists. Changes to rooms mark their version, and the next refresh sends one new list
 * to each guest in that version's lobby. For a user who leaves a shared room a time is kept, so
 * that he can count as in a room while he changes connections.
 */
#include "server/rooms/switchboard.h"

#include <algorithm>

namespace wl::server {
namespace {

using Mode = wire::EnterRoom::Mode;

bool IsName(std::string_view text) { return !text.empty() && text.size() <= wire::kMaxNameBytes; }

}  // namespace

bool Switchboard::Receive(Peer& peer, const wire::Message& message) {
    // Answered for any peer, greeted or not. Changed room lists are sent ahead of it, so whoever
    // has the answer knows that earlier changes have gone out.
    if (std::holds_alternative<wire::Sync>(message)) {
        RefreshLobbies();
        peer.Answer(message);
        return true;
    }
    const auto found = m_guests.find(&peer);
    // A push receiver is known but is no guest, so anything further from him except a sync is
    // refused.
    if (found == m_guests.end()) return !Knows(peer) && Greet(peer, message);
    Guest& guest = found->second;
    return guest.player ? ReceiveInRoom(guest, message) : ReceiveOutsideRoom(peer, guest, message);
}

bool Switchboard::Greet(Peer& peer, const wire::Message& message) {
    if (const auto* hello = std::get_if<wire::Hello>(&message)) {
        if (hello->protocol != wire::kProtocol || hello->version.size() > wire::kMaxNameBytes ||
            hello->user.size() > wire::kMaxNameBytes) {
            return false;
        }
        // An empty user is not hashed and stays empty, which keeps him out of `m_leftShared` and
        // `IsInRoom`.
        m_guests[&peer] = {.version = hello->version,
                           .userHash = hello->user.empty() ? "" : Hash(hello->user)};
    } else if (const auto* subscribe = std::get_if<wire::Subscribe>(&message)) {
        if (subscribe->protocol != wire::kProtocol || subscribe->token.empty()) return false;
        m_pushHashes[&peer] = Hash(subscribe->token);
    } else {
        return false;
    }
    peer.Send(wire::Welcome{});
    return true;
}

std::string Switchboard::Hash(std::string_view secret) const {
    return m_def.hashToken ? m_def.hashToken(secret) : std::string(secret);
}

bool Switchboard::ReceiveOutsideRoom(Peer& peer, Guest& guest, const wire::Message& message) {
    if (std::holds_alternative<wire::JoinLobby>(message)) {
        guest.inLobby = true;
        peer.Send(OpenRooms(guest.version));
        return true;
    }
    const auto* request = std::get_if<wire::EnterRoom>(&message);
    if (request) Enter(peer, guest, *request);
    // A refused request still counts as a proper message: the guest gets the reason and keeps his
    // connection.
    return request != nullptr;
}

bool Switchboard::ReceiveInRoom(const Guest& guest, const wire::Message& message) {
    RelayRoom& room = m_rooms.at(guest.roomName).room;
    const auto accept = [&](const auto& content) {
        // Settled at compile time for each message type: one for which `RelayRoom` has an `Accept`
        // goes to the room, and another yields false, which drops the peer. A new overload there
        // opens this path to its type.
        constexpr bool kIsForRooms = requires { room.Accept(guest.player, content); };
        if constexpr (kIsForRooms) room.Accept(guest.player, content);
        return kIsForRooms;
    };
    return std::visit(accept, message);
}

void Switchboard::Enter(Peer& peer, Guest& guest, const wire::EnterRoom& request) {
    if (request.mode == Mode::JoinAny) {
        const wire::RoomList open = OpenRooms(guest.version);
        if (open.rooms.empty()) return peer.Send(wire::Refused{"no room is open"});
        // Turns into a plain join of the first open room by name, so it goes only one level deep.
        return Enter(peer, guest, {Mode::Join, open.rooms.front().name});
    }
    if (const char* reason = ReasonToRefuse(guest, request)) return peer.Send(wire::Refused{reason});

    // Used only when the name is free; otherwise `try_emplace` leaves the present room, with its
    // own limit, as it is. Nothing of the guest changes before the refusals are past, so a refused
    // one stays in his lobby.
    const Hosted fresh{guest.version, RelayRoom(request.name, request.maxPlayers, m_def)};
    guest.inLobby = false;
    guest.roomName = request.name;
    guest.player = m_rooms.try_emplace(request.name, fresh).first->second.room.Enter(peer);
    m_changedLobbies.insert(guest.version);
    // He is in a room again, which `HasGuest` sees by itself, so the mark has served its purpose.
    if (const auto left = m_leftShared.find(guest.userHash); left != m_leftShared.end())
        m_leftShared.erase(left);
}

// An existing room is judged by its own version and space, and the requested limit is ignored. The
// name, the limit and the number of rooms matter only when a room would be made.
const char* Switchboard::ReasonToRefuse(const Guest& guest, const wire::EnterRoom& request) const {
    if (const auto found = m_rooms.find(request.name); found != m_rooms.end()) {
        if (request.mode == Mode::Create) return "the name is taken";
        if (found->second.version != guest.version) return "the room is of another version";
        return found->second.room.HasSpace() ? nullptr : "the room is full";
    }
    if (request.mode == Mode::Join) return "there is no such room";
    if (!IsName(request.name)) return "the name is empty or too long";
    if (request.maxPlayers < 1 || request.maxPlayers > wire::kMaxPlayers) return "the limit is out of range";
    return std::ssize(m_rooms) < m_def.maxRooms ? nullptr : "there are too many rooms";
}

void Switchboard::Remove(Peer& peer, bool fellSilent) {
    m_pushHashes.erase(&peer);
    // Taken out first, so that `HasGuest` below finds only other connections of the same user. The
    // extracted node keeps `guest` valid to the end.
    const auto removed = m_guests.extract(&peer);
    if (!removed) return;
    const Guest& guest = removed.mapped();
    const auto now = std::chrono::steady_clock::now();
    // Clears just those marks for which `IsInRoom` would say no anyway: with a limit of 4500 ms,
    // one that is 4500 ms old and whose user has no connection.
    std::erase_if(m_leftShared, [&](const auto& left) {
        return now - left.second >= m_def.silenceLimit && !HasGuest(left.first, false);
    });
    if (!guest.player) {
        // Gone on the way to a room: the game has let go of whatever it was going to hold.
        if (!fellSilent && !guest.userHash.empty() && !HasGuest(guest.userHash, false)) {
            if (const auto left = m_leftShared.find(guest.userHash); left != m_leftShared.end()) {
                m_leftShared.erase(left);
            }
        }
        return;
    }

    RelayRoom& room = m_rooms.at(guest.roomName).room;
    // The room's limit counts, not who is present: the last to leave a room for two is marked as
    // well. A silent peer gets no mark, as his time has already run out.
    if (!fellSilent && !guest.userHash.empty() && room.Info().maxPlayers > 1)
        m_leftShared[guest.userHash] = now;
    room.Leave(guest.player);
    // `room` dangles after this; the version below comes from the guest.
    if (room.PlayerCount() == 0) m_rooms.erase(guest.roomName);
    m_changedLobbies.insert(guest.version);
}

void Switchboard::RefreshLobbies() {
    // Empties the set while taking it, so each change is sent once. Three entries into rooms of
    // one version between two refreshes make one list.
    for (const std::string& version : std::exchange(m_changedLobbies, {})) {
        const wire::Message list = OpenRooms(version);
        for (const auto& [peer, guest] : m_guests) {
            if (guest.inLobby && guest.version == version) peer->Send(list);
        }
    }
}

wire::RoomList Switchboard::OpenRooms(std::string_view version) const {
    wire::RoomList list;
    for (const auto& [name, hosted] : m_rooms) {
        if (list.rooms.size() == wire::kMaxListedRooms) break;
        // Full rooms and those of other versions do not count towards the limit above.
        if (hosted.version == version && hosted.room.HasSpace()) list.rooms.push_back(hosted.room.Info());
    }
    return list;
}

int Switchboard::PlayerCount(std::string_view roomName) const {
    const auto found = m_rooms.find(roomName);
    return found == m_rooms.end() ? 0 : found->second.room.PlayerCount();
}

bool Switchboard::IsInRoom(std::string_view userHash) const {
    if (userHash.empty()) return false;
    if (HasGuest(userHash, true)) return true;
    const auto left = m_leftShared.find(userHash);
    if (left == m_leftShared.end()) return false;
    // With a limit of 4500 ms, a user who left 2 s ago counts even without a connection. After 5 s
    // he counts only if a connection of his outside the rooms remains.
    return HasGuest(userHash, false) || std::chrono::steady_clock::now() - left->second < m_def.silenceLimit;
}

bool Switchboard::HasGuest(std::string_view userHash, bool inRoom) const {
    return std::any_of(m_guests.begin(), m_guests.end(), [&](const auto& entry) {
        return entry.second.userHash == userHash && (!inRoom || entry.second.player != 0);
    });
}

// The pointers are good until a peer is removed, so the caller must hold the relay's lock while
// using them.
std::vector<Peer*> Switchboard::PushReceivers(std::string_view tokenHash) const {
    std::vector<Peer*> receivers;
    for (const auto& [peer, hash] : m_pushHashes) {
        if (hash == tokenHash) receivers.push_back(peer);
    }
    return receivers;
}

}  // namespace wl::server
