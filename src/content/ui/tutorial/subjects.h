#pragma once

#include "engine/ui/ui_rect.h"

namespace wl::Tutorial {

// What the guide says while he waits for the player to act.
inline constexpr int kStringPickBear = 13010;
inline constexpr int kStringPlaceBear = 13011;
inline constexpr int kStringPickShield = 13012;
inline constexpr int kStringCastShield = 13013;
inline constexpr int kStringUpgradeBear = 13014;

/// Where on the screen the thing is that this text speaks of; empty when it speaks of nothing to be seen.
UiRect SubjectOf(int nStringKey);

}  // namespace wl::Tutorial
