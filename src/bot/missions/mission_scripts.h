#pragma once

#include "bot/missions/bot_ai_mission_base.h"

namespace wl {

/// Fifteen scripts, each at three levels.
inline constexpr int kMissionCount = 45;

/// Adds that mission's opponent to the object; empty for a key that is no mission's.
Ref<BotAIMissionBase> AddMissionBot(Object& object, int nMissionKey);

}  // namespace wl
