#pragma once

namespace wl {

/// Gives the running engine every scene and template of the game.
void RegisterContent();

}  // namespace wl
