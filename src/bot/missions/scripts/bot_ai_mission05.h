#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Alternates two cards.
class BotAIMission05 : public BotAIMissionBase {
public:
    BotAIMission05() : BotAIMissionBase({.deckKeys = 2, .picks = {1, 2}}) {}
};

}  // namespace wl
