#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Leads with a raised card and backs it with three of another.
class BotAIMission10 : public BotAIMissionBase {
public:
    BotAIMission10()
        : BotAIMissionBase({.deckKeys = 2, .picks = {1, 2, 2, 2}, .opening = Opening::Upgrade}) {}
};

}  // namespace wl
