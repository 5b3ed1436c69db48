#pragma once

#include "bot/missions/scripts/bot_ai_mission02.h"

namespace wl {

/// The second script, on another mission's card.
class BotAIMission04 : public BotAIMission02 {};

}  // namespace wl
