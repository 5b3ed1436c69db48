#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/rooms/message_budget.h"

namespace wl::server {

struct RelayDef {
    std::string address = "127.0.0.1";
    int port = 0;  ///< 0 picks a free one.
    int maxRooms = 256;
    /// A peer that stays silent this long is gone.
    std::chrono::milliseconds silenceLimit{4500};
    /// What each player may pass on to his room. Tests that drive matches faster than the real clock send as
    /// much many times faster, and give looser ones.
    RoomBudgets budgets;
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
