#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dates.h"
#include "server/rooms/message_budget.h"

namespace wl::server {

class Database;
class HttpFront;
class Relay;
class WebApi;

/// The functions are called from the server's threads.
struct GameServerDef {
    std::filesystem::path dataFolder;
    std::string address = "127.0.0.1";
    int port = 0;  ///< 0 picks a free one.
    /// Files in this folder are served in place of the built site's.
    std::optional<std::filesystem::path> siteOverrides;
    /// Open HTTP connections beyond which the oldest idle one is closed for a new one; never more than the
    /// process may open descriptors for.
    size_t maxConnections = 10'000;
    /// Bytes that the HTTP requests on all connections may hold together, beyond which the oldest idle
    /// connection that holds some is closed.
    size_t requestBytes = size_t{64} << 20;
    /// How long a room or push client may stay silent before it is taken for gone; the relay's own by
    /// default.
    std::optional<std::chrono::milliseconds> roomSilenceLimit;
    /// What each player may pass on to his room; the defaults are for clients on the real clock.
    RoomBudgets roomBudgets;
    /// Whether a write is synced to the disk before it is answered.
    bool durable = true;
    /// Of the draws for the pools; random by default.
    std::optional<uint32_t> seed;
    /// By default the system's clock, and this build's version.
    std::function<UnixTime()> now;
    std::function<int32_t()> oldestAppVersion;
    std::function<void(std::string_view line)> log = [](std::string_view) {};
};

/// The whole server: the API and the site on TCP, rooms and push messages on UDP of the same number.
/// It serves from its construction, which throws when the port, the store or the tables cannot be had.
class GameServer {
public:
    explicit GameServer(GameServerDef def);
    ~GameServer();

    int Port() const;
    Relay& Rooms() { return *m_relay; }

    /// Runs `work` on the store as one transaction, in turn with the requests.
    void Transact(const std::function<void(Database&)>& work);

private:
    void Listen(const GameServerDef& def);

    // In the order of their dependence: each is destroyed before those it uses.
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Relay> m_relay;
    std::unique_ptr<WebApi> m_api;
    std::unique_ptr<HttpFront> m_front;
};

}  // namespace wl::server
