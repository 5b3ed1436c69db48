#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Alternates two cards and raises them in turn.
class BotAIMission07 : public BotAIMissionBase {
public:
    BotAIMission07() : BotAIMissionBase({.deckKeys = 2, .picks = {1, 2}, .upgrades = Upgrades::InTurn}) {}
};

}  // namespace wl
