#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace wl::server {

/// How many messages a player may have passed on to the others of his room: up to `burst` at once, and
/// `perSecond` more for each second of the relay's own clock.
struct MessageBudget {
    double perSecond = 0;
    double burst = 0;
};

struct RelayDef {
    std::string address = "127.0.0.1";
    int port = 0;  ///< 0 picks a free one.
    int maxRooms = 256;
    /// A peer that stays silent this long is gone.
    std::chrono::milliseconds silenceLimit{4500};
    /// What a player sends into his room beyond his budget is dropped before anyone receives it, so that a
    /// flood costs the others nothing. An honest player sends a few calls a second, and the master a few
    /// hundred in a crowded fight; a driven match on a virtual clock sends the same many times faster.
    MessageBudget masterBudget{.perSecond = 100'000, .burst = 100'000};
    MessageBudget othersBudget{.perSecond = 5'000, .burst = 500};
    /// Within his budget, each call name of a player other than the master has an allowance of its own, so
    /// that a flood of one call reaches the master as a trickle. An honest guest sends each of his calls a
    /// few times a second, and a driven match some hundreds of times.
    MessageBudget callBudget{.perSecond = 2'000, .burst = 300};
    /// Turns a push token into the form in which the server stores it. By default it stays as it is.
    std::function<std::string(std::string_view token)> hashToken;
    /// Hears, on the relay's thread, why a peer or a message was dropped.
    std::function<void(std::string_view line)> log;
};

/// The room relay and the push sender, on one UDP port and a thread of their own. The relay keeps
/// membership, the master and the live objects of each room, and runs no game logic.
/// Every call may come from any thread.
class Relay {
public:
    /// Throws `std::runtime_error` when the port cannot be bound.
    explicit Relay(RelayDef def);
    ~Relay();

    int Port() const;

    /// 0 when there is no such room: a room ends with its last player.
    int PlayerCount(std::string_view roomName) const;
    bool RoomExists(std::string_view roomName) const { return PlayerCount(roomName) > 0; }

    /// Whether someone who greeted as the user with that hash (made as for a push token) is in a room.
    bool IsInRoom(std::string_view userHash) const;

    bool IsPushConnected(std::string_view tokenHash) const;
    /// Sends a message whose entry "data" is `data`; it is on its way when the call returns.
    /// False when no one with that token is connected. Nothing is kept for later.
    bool SendPush(std::string_view tokenHash, std::string_view data);

private:
    class Service;
    std::unique_ptr<Service> m_service;
};

}  // namespace wl::server
