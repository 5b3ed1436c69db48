#pragma once

#include <deque>

#include "drive/driver.h"
#include "support/engine_test.h"
#include "support/player.h"
#include "support/test_server.h"

namespace wl {

/// Comes first among the bases, so that the server outlives the engine.
struct WithTestServer {
    explicit WithTestServer(TestServerDef def = {}) : m_server(def) {}
    TestServer m_server;
};

/// The whole game in this process, on a new profile and a real server of its own, with no scene loaded.
/// A test plays it like any `Player` and can also look inside.
class GameTest : protected WithTestServer, public EngineTest, public Player {
protected:
    explicit GameTest(EngineDef def = {}, TestServerDef server = {});

    void Load(std::string_view scene);
    /// Quits and starts again on the same profile, with no scene loaded.
    void RestartGame(EngineDef def = {});
    /// Another client of the same server, at its first scene, on a new profile with the terms accepted.
    RemotePlayer& AddPlayer(std::vector<std::string> options = {});

private:
    std::string Send(const std::string& command) override;
    void Install();

    Driver m_driver;
    TempFolder m_otherProfiles;
    std::deque<RemotePlayer> m_others;
};

}  // namespace wl
