#include "server/rooms/relay_room.h"

#include <algorithm>

namespace wl::server {

bool RelayRoom::HasSpace() const { return PlayerCount() < m_maxPlayers && m_lastPlayer < wire::kLastPlayer; }

int RelayRoom::Enter(Peer& peer) {
    const int player = ++m_lastPlayer;
    wire::Entered entered{
        .name = m_name, .maxPlayers = m_maxPlayers, .created = player == 1, .player = player};
    for (const auto& other : m_players) entered.others.push_back(other.first);
    m_players[player] = &peer;
    entered.master = Master();

    SendToOthers(player, wire::PlayerJoined{player});
    peer.Answer(entered);
    for (const int view : m_destroyedSceneViews) peer.Send(wire::Destroy{view});
    for (const auto& object : m_objects) peer.Send(object.second);
    return player;
}

void RelayRoom::Leave(int player) {
    m_players.erase(player);
    std::erase_if(m_objects, [&](const auto& object) { return object.second.owner == player; });
    if (!m_players.empty()) SendToOthers(player, wire::PlayerLeft{player, Master()});
}

void RelayRoom::Accept(int sender, const wire::Create& create) {
    Peer& peer = *m_players.at(sender);
    const bool mayOwn = create.owner == sender || (create.owner == wire::kRoomOwner && sender == Master());
    if (!mayOwn) return peer.Report("it may not create an object for that owner");
    if (wire::CreatorOf(create.view) != sender || m_objects.contains(create.view)) {
        return peer.Report("it may not use that view id");
    }
    if (!HasSpaceForObject(create.owner)) return peer.Report("too many objects");

    m_objects[create.view] = create;
    SendToOthers(sender, create);
}

void RelayRoom::Accept(int sender, const wire::Destroy& destroy) {
    if (!Controls(sender, destroy.view)) {
        return m_players.at(sender)->Report("it does not control the object it destroys");
    }
    if (wire::IsSceneView(destroy.view)) m_destroyedSceneViews.insert(destroy.view);
    m_objects.erase(destroy.view);
    SendToOthers(sender, destroy);
}

// Only the receivers know who may send which call.
void RelayRoom::Accept(int sender, wire::Call call) {
    call.sender = sender;
    SendToOthers(sender, std::move(call));
}

void RelayRoom::Accept(int sender, wire::Poses poses) {
    const auto isForeign = [&](const auto& entry) { return !Controls(sender, entry.first); };
    if (std::erase_if(poses.byView, isForeign) > 0) {
        m_players.at(sender)->Report("it does not control an object it moves");
    }
    for (const auto& [view, pose] : poses.byView) {
        if (const auto object = m_objects.find(view); object != m_objects.end()) object->second.pose = pose;
    }
    if (!poses.byView.empty()) SendToOthers(sender, std::move(poses));
}

bool RelayRoom::Controls(int player, int view) const {
    if (wire::IsSceneView(view)) return player == Master();
    const auto object = m_objects.find(view);
    if (object == m_objects.end()) return false;
    const int owner = object->second.owner;
    return player == (owner == wire::kRoomOwner ? Master() : owner);
}

// Counted by owner, so that no player can use up the master's allowance.
bool RelayRoom::HasSpaceForObject(int owner) const {
    const auto isOwned = [&](const auto& object) { return object.second.owner == owner; };
    return std::count_if(m_objects.begin(), m_objects.end(), isOwned) < wire::MaxObjectsOf(owner);
}

void RelayRoom::SendToOthers(int sender, const wire::Message& message) const {
    for (const auto& [player, peer] : m_players) {
        if (player != sender) peer->Send(message);
    }
}

}  // namespace wl::server
