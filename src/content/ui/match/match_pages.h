#pragma once

namespace wl {

void RegisterMatchingPage();
/// Those of a battle and of a mission.
void RegisterResultPages();

// Effects made of widgets, for a parent within the UI.

/// What fills the screen when a match starts, and when it is won, lost or drawn.
void RegisterMatchBanners();
/// The trophies and stars of the result pages, and the shower over a reward.
void RegisterRewardEffects();

}  // namespace wl
