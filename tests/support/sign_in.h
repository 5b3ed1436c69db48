#pragma once

#include <string_view>

#include "support/player.h"

namespace wl {

/// Takes a new profile into the lobby by taps, as a guest of that nickname and without the tutorial:
/// `SignIn(*this, "Ann")` in a `GameTest` that has loaded no scene yet, or `SignIn(AddPlayer(), "Bob")`.
void SignIn(Player& player, std::string_view nickname);

// Its steps, from the loading scene on.
void ChooseGuest(Player& player);
void EnterNickname(Player& player, std::string_view nickname);
/// Presses the title page's button once it has arrived. All that a profile needs that has signed in before.
void EnterLobby(Player& player);

}  // namespace wl
