#pragma once

#include "engine/world/object.h"

/// What the tutorial's scene and its overlay agree on.
namespace wl::Lessons {

/// The depths of `CEventTuto`, in the order in which they come.
enum Depth { kRoomReady, kGreeted, kUnitPlaced, kSkillCast, kUpgradeChosen, kAllTaught };

// Places in the hand.
inline constexpr int kBearSlot = 1;
inline constexpr int kShieldSlot = 2;

/// The sun bear that the player has placed; empty when there is none.
Ref<Object> FindBear();

}  // namespace wl::Lessons
