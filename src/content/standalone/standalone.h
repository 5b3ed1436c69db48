#pragma once

namespace wl {

/// Templates and scenes that work, but that the game's own flow never reaches.
void RegisterStandalone();

namespace Standalone {

void RegisterBattlePage();
void RegisterBattleWidgets();
void RegisterAccountPages();
void RegisterPlayerWidgets();
void RegisterScenery();
void RegisterTestPanels();
/// "TestLobby", "TestGame" and "TestUI".
void RegisterTestScenes();

}  // namespace Standalone
}  // namespace wl
