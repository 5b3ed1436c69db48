/*
 * Runs the game inside the test process against a server that the fixture owns, with further
 * clients as separate processes on that same server.
 */
#include "support/game_test.h"

#include "app/game.h"

namespace wl {

GameTest::GameTest(EngineDef def, TestServerDef server) : WithTestServer(server), EngineTest(std::move(def)) {
    Install();
}

void GameTest::Load(std::string_view scene) { Engine::Current().LoadSceneNow(scene); }

void GameTest::RestartGame(EngineDef def) {
    Restart(std::move(def));
    Install();
}

RemotePlayer& GameTest::AddPlayer(std::vector<std::string> options) {
    // The number of players so far names the folder: 0 for the first, 1 for the second.
    const std::filesystem::path profile = m_otherProfiles.Path() / std::to_string(m_others.size());
    std::filesystem::create_directory(profile);
    EXPECT_TRUE(WriteFileAtomically(profile / "preferences.json", R"({"TERMS": 1})"));
    // A deque keeps references to earlier players valid when one is added at its end.
    return m_others.emplace_back(m_server.Address(), profile, std::move(options));
}

std::string GameTest::Send(const std::string& command) { return m_driver.Execute(command); }

void GameTest::Install() { InstallGame(Settings::ForServer(m_server.Address())); }

}  // namespace wl
