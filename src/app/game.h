#pragma once

#include "app/options.h"

namespace wl {

/// Gives the running engine the game: its addresses, texts, scenes and templates.
void InstallGame(const Settings& settings);

/// Installs the game and loads its first scene. Throws `std::runtime_error` when there is no such scene.
void StartGame(const Options& options);

}  // namespace wl
