#pragma once

namespace wl {

/// The scene "Lobby", with its main page and the popups of the top bar.
void RegisterLobby();

}  // namespace wl
