#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Plays one card and raises it.
class BotAIMission02 : public BotAIMissionBase {
public:
    BotAIMission02() : BotAIMissionBase({.deckKeys = 1, .picks = {1}, .upgrades = Upgrades::InTurn}) {}
};

}  // namespace wl
