#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/dates.h"
#include "base/files.h"
#include "support/port_hold.h"

namespace wl {

namespace server {
class GameServer;
class Relay;
struct Account;
}  // namespace server

struct TestServerDef {
    /// How long the rooms wait for a client that has fallen silent; the server's own by default.
    std::optional<std::chrono::milliseconds> roomSilenceLimit;
};

/// The whole real server in this process, on a free loopback port and a fresh data folder.
/// Declare it before the engine that talks to it. `TestPlayer` plays the other people on it.
class TestServer {
public:
    explicit TestServer(TestServerDef def = {});
    ~TestServer();

    int Port() const { return m_hold.Port(); }
    /// "127.0.0.1:PORT".
    std::string Address() const;
    /// Both end in "/".
    std::string SiteUrl() const;
    std::string ApiUrl() const;

    /// Takes the server down, and brings it back on the same port with the same accounts. Meanwhile the port
    /// stays this server's: a client is refused, and nobody else on the machine can take the number.
    void Stop();
    void Start();

    /// The server's date follows the system's until it is set; then it stands still.
    UnixTime Date() const;
    void SetDate(UnixTime date) { m_date = date; }
    void AdvanceDate(UnixTime seconds) { SetDate(Date() + seconds); }

    /// Serves these bytes at a path of the site, such as "QEL/maintenance.json".
    void OverrideSiteFile(const std::string& path, std::string_view bytes);
    void RestoreSiteFile(const std::string& path);
    /// The `app_version` of every answer from now on.
    void RequireAppVersion(int version) { m_appVersion = version; }

    /// The stored account (server/store/rows.h), and a way to set up its gold, experience or points.
    server::Account StoredAccount(int64_t sid);
    void EditAccount(int64_t sid, const std::function<void(server::Account&)>& edit);

    server::Relay& Rooms();
    /// Waits in real time, at most `limit`, until the rooms have dropped `count` clients for their silence
    /// since the server was made. False when they have not.
    bool WaitForSilentClients(int count, std::chrono::milliseconds limit);
    const std::filesystem::path& DataFolder() const { return m_data.Path(); }

private:
    void Hear(std::string_view line);

    TestServerDef m_def;
    std::mutex m_heardMutex;
    std::condition_variable m_heard;
    int m_silentClients = 0;
    TempFolder m_data;
    TempFolder m_site;
    PortHold m_hold;
    std::atomic<UnixTime> m_date = 0;
    std::atomic<int> m_appVersion;
    std::unique_ptr<server::GameServer> m_server;
};

}  // namespace wl
