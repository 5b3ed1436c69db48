#pragma once

namespace wl {

/// The three HUD pages, with their cards, emoticons and effects.
void RegisterBattleUi();

}  // namespace wl
