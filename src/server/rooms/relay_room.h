#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>

#include "server/rooms/peer.h"
#include "server/rooms/relay.h"

namespace wl::server {

/// One room: who is in it, and the live objects that a late joiner needs.
class RelayRoom {
public:
    RelayRoom(std::string name, int maxPlayers, const RelayDef& def)
        : m_name(std::move(name)), m_maxPlayers(maxPlayers), m_budgets(def.budgets) {}

    wire::RoomInfo Info() const { return {m_name, PlayerCount(), m_maxPlayers}; }
    int PlayerCount() const { return static_cast<int>(m_players.size()); }
    bool HasSpace() const;

    /// Returns the newcomer's player number.
    int Enter(Peer& peer);
    void Leave(int player);

    /// Each passes the message on to the other players, as far as the sender has the right.
    void Accept(int sender, const wire::Create& create);
    void Accept(int sender, const wire::Destroy& destroy);
    void Accept(int sender, wire::Call call);
    void Accept(int sender, wire::Poses poses);

private:
    /// What is left of a budget.
    struct Allowance {
        double left = 0;
        std::chrono::steady_clock::time_point counted;
        bool told = false;  ///< He heard once that his messages are being dropped.
        MessageBudget budget;

        /// Refilled up to now; false when not one message is left.
        bool Refill(std::chrono::steady_clock::time_point now);
    };
    /// A player's budget, and that of each call name that he has used.
    struct Allowances {
        Allowance all;
        std::map<std::string, Allowance, std::less<>> byCall;
    };
    /// The names that a player has an allowance for. Those that he uses beyond them share one more.
    static constexpr std::size_t kMostCallNames = 16;

    int Master() const { return m_players.begin()->first; }
    bool Controls(int player, int view) const;
    bool HasSpaceForObject(int owner) const;
    /// Takes one message from the sender's budget, and for a call from the allowance of its name as well;
    /// false, and he is told once, when either is spent.
    bool Spend(int sender, const std::string* callName = nullptr);
    Allowance& CallAllowance(Allowances& allowances, const std::string& callName) const;
    void SendToOthers(int sender, const wire::Message& message) const;

    std::string m_name;
    int m_maxPlayers;
    int m_lastPlayer = 0;
    RoomBudgets m_budgets;
    std::map<int, Peer*> m_players;
    std::map<int, Allowances> m_allowances;
    std::map<int, wire::Create> m_objects;
    std::set<int> m_destroyedSceneViews;
};

}  // namespace wl::server
