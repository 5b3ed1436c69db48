#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Sends nothing but minion waves, and raises them.
class BotAIMission01 : public BotAIMissionBase {
public:
    BotAIMission01() : BotAIMissionBase({.picks = {0}, .upgrades = Upgrades::MinionCard}) {}
};

}  // namespace wl
