#pragma once

#include "battle_scene/hand/cool_down_button.h"

namespace wl {

/// Marks a minion card; it has no behaviour of its own.
class BattleCardMinion : public Component {};

/// A minion button for a hand that lets the player choose the lane.
class BattleMinion : public CoolDownButton {};

}  // namespace wl
