#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Follows its second card with two of its first, and raises them in turn.
class BotAIMission09 : public BotAIMissionBase {
public:
    BotAIMission09() : BotAIMissionBase({.deckKeys = 2, .picks = {2, 1, 1}, .upgrades = Upgrades::InTurn}) {}
};

}  // namespace wl
