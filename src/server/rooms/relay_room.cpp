/*
 * Checks what each player sends against his rights and his budget, then passes it on to the others
 * and updates the state that a late joiner gets. Player numbers rise and are not given out twice,
 * and the master is the lowest number present, so the role moves on by itself when he leaves.
 * Objects of the room owner answer to whoever is master at the moment. The room does not own its
 * peers: `Leave` must run before a peer is destroyed.
 */
#include "server/rooms/relay_room.h"

#include <algorithm>
#include <utility>

namespace wl::server {

// Limits both the players present and the numbers ever given out. If 1 and 2 enter a room for two
// and 1 leaves, the next is 3; once the last number is used, the room stays closed even with a
// free seat.
bool RelayRoom::HasSpace() const { return PlayerCount() < m_maxPlayers && m_lastPlayer < wire::kLastPlayer; }

int RelayRoom::Enter(Peer& peer) {
    const int player = ++m_lastPlayer;
    wire::Entered entered{
        .name = m_name, .maxPlayers = m_maxPlayers, .created = player == 1, .player = player};
    // Runs before the newcomer is added, so the list leaves him out. `Master()` is asked after
    // that, as it needs at least one player.
    for (const auto& other : m_players) entered.others.push_back(other.first);
    m_players[player] = &peer;
    // Starts with the larger burst because the role is looked up at each `Spend`; the first refill
    // cuts it down to the burst of that role.
    m_allowances[player].all = {.left = std::max(m_budgets.master.burst, m_budgets.others.burst),
                                .counted = std::chrono::steady_clock::now()};
    entered.master = Master();

    SendToOthers(player, wire::PlayerJoined{player});
    // The others' news is queued first and `Answer` flushes it. The replay below must follow the
    // answer, which tells the newcomer who he is.
    peer.Answer(entered);
    for (const int view : m_destroyedSceneViews) peer.Send(wire::Destroy{view});
    // Each object carries the last pose accepted for it, not the one it was created with.
    for (const auto& object : m_objects) peer.Send(object.second);
    return player;
}

void RelayRoom::Leave(int player) {
    m_players.erase(player);
    m_allowances.erase(player);
    // Objects of the room owner stay for the next master. With players 1, 2 and 3, the leaving of
    // 1 makes 2 the master, and the message below already names him.
    std::erase_if(m_objects, [&](const auto& object) { return object.second.owner == player; });
    if (!m_players.empty()) SendToOthers(player, wire::PlayerLeft{player, Master()});
}

void RelayRoom::Accept(int sender, const wire::Create& create) {
    Peer& peer = *m_players.at(sender);
    const bool mayOwn = create.owner == sender || (create.owner == wire::kRoomOwner && sender == Master());
    if (!mayOwn) return peer.Report("it may not create an object for that owner");
    // The view id itself tells its creator, who must be the sender even when the master creates an
    // object for the room.
    if (wire::CreatorOf(create.view) != sender || m_objects.contains(create.view)) {
        return peer.Report("it may not use that view id");
    }
    if (!HasSpaceForObject(create.owner)) return peer.Report("too many objects");
    if (!Spend(sender)) return;

    m_objects[create.view] = create;
    SendToOthers(sender, create);
}

void RelayRoom::Accept(int sender, const wire::Destroy& destroy) {
    if (!Controls(sender, destroy.view)) {
        return m_players.at(sender)->Report("it does not control the object it destroys");
    }
    if (!Spend(sender)) return;
    // Scene views are controlled without an entry in `m_objects`, so their destruction has to be
    // remembered apart for those who join later.
    if (wire::IsSceneView(destroy.view)) m_destroyedSceneViews.insert(destroy.view);
    m_objects.erase(destroy.view);
    SendToOthers(sender, destroy);
}

// Only the receivers know who may send which call.
void RelayRoom::Accept(int sender, wire::Call call) {
    if (!Spend(sender, &call.name)) return;
    // Overwrites whatever number the message carried, so the receivers see the true sender. Calls
    // are not stored, and late joiners do not get them.
    call.sender = sender;
    SendToOthers(sender, std::move(call));
}

void RelayRoom::Accept(int sender, wire::Poses poses) {
    const auto isForeign = [&](const auto& entry) { return !Controls(sender, entry.first); };
    // Foreign entries are taken out and the rest goes on: of four poses with one foreign, three
    // are sent, at the price of one message.
    if (std::erase_if(poses.byView, isForeign) > 0) {
        m_players.at(sender)->Report("it does not control an object it moves");
    }
    if (poses.byView.empty() || !Spend(sender)) return;
    for (const auto& [view, pose] : poses.byView) {
        // The pose of a scene view without an entry is passed on but not kept.
        if (const auto object = m_objects.find(view); object != m_objects.end()) object->second.pose = pose;
    }
    SendToOthers(sender, std::move(poses));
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

// Fractions add up between calls: from 0 left at 2 per second, 0.25 s gives 0.5 and false, and
// another 0.25 s gives 1 and true. A long pause yields no more than the burst.
bool RelayRoom::Allowance::Refill(std::chrono::steady_clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now - counted).count();
    counted = now;
    left = std::min(budget.burst, left + seconds * budget.perSecond);
    return left >= 1;
}

RelayRoom::Allowance& RelayRoom::CallAllowance(Allowances& allowances, const std::string& callName) const {
    auto found = allowances.byCall.find(callName);
    if (found != allowances.byCall.end()) return found->second;
    // Past so many names, the rest share one, so that his names cannot make his allowances many.
    const std::string& key = allowances.byCall.size() < kMostCallNames ? callName : std::string();
    const MessageBudget& budget = m_budgets.OfCall(key);
    // For a name past the limit the lookup above fails each time, and `try_emplace` then returns
    // the shared allowance with what is left of it, not a new one. The reference stays valid while
    // other names are added.
    const auto [made, _] = allowances.byCall.try_emplace(
        key, Allowance{.left = budget.burst, .counted = std::chrono::steady_clock::now(), .budget = budget});
    return made->second;
}

// The master's budget is the larger, as he speaks for every object of the room. Anyone else's calls are held
// to an allowance for each name besides, since a flood of one call costs the master its handling each time.
bool RelayRoom::Spend(int sender, const std::string* callName) {
    const bool isMaster = sender == Master();
    Allowances& allowances = m_allowances.at(sender);
    const auto now = std::chrono::steady_clock::now();
    // Set anew for each message, since the sender may have become master since the last one.
    allowances.all.budget = isMaster ? m_budgets.master : m_budgets.others;
    bool fits = allowances.all.Refill(now);
    Allowance* byName = nullptr;
    if (callName && !isMaster) {
        byName = &CallAllowance(allowances, *callName);
        // `Refill` stands first so that it runs even when the overall budget is spent.
        fits = byName->Refill(now) && fits;
    }
    // Charges both or neither: with 5 left overall and 0.5 for the name, the call is dropped and
    // the 5 remain.
    if (fits) {
        allowances.all.left -= 1;
        if (byName) byName->left -= 1;
        return true;
    }
    if (!std::exchange(allowances.all.told, true)) {
        m_players.at(sender)->Report("it sent more than its budget; the rest are dropped without a word");
    }
    return false;
}

// The number need not be that of a present player: `Leave` passes one that is already gone.
void RelayRoom::SendToOthers(int sender, const wire::Message& message) const {
    for (const auto& [player, peer] : m_players) {
        if (player != sender) peer->Send(message);
    }
}

}  // namespace wl::server
