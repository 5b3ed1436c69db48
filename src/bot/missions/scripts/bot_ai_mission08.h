#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Raises its one card at once.
class BotAIMission08 : public BotAIMissionBase {
public:
    BotAIMission08()
        : BotAIMissionBase({.deckKeys = 1, .picks = {1}, .opening = Opening::UpgradeBelowMaximum}) {}
};

}  // namespace wl
