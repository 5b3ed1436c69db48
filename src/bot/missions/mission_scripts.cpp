/*
 * Turns a mission key into the matching opponent component through a table of functions, one for
 * each script.
 */
#include "bot/missions/mission_scripts.h"

#include "bot/missions/scripts/bot_ai_mission01.h"
#include "bot/missions/scripts/bot_ai_mission02.h"
#include "bot/missions/scripts/bot_ai_mission03.h"
#include "bot/missions/scripts/bot_ai_mission04.h"
#include "bot/missions/scripts/bot_ai_mission05.h"
#include "bot/missions/scripts/bot_ai_mission06.h"
#include "bot/missions/scripts/bot_ai_mission07.h"
#include "bot/missions/scripts/bot_ai_mission08.h"
#include "bot/missions/scripts/bot_ai_mission09.h"
#include "bot/missions/scripts/bot_ai_mission10.h"
#include "bot/missions/scripts/bot_ai_mission11.h"
#include "bot/missions/scripts/bot_ai_mission12.h"
#include "bot/missions/scripts/bot_ai_mission13.h"
#include "bot/missions/scripts/bot_ai_mission14.h"
#include "bot/missions/scripts/bot_ai_mission15.h"

namespace wl {
namespace {

// Returns the script as its base class, which gives all instances one signature and lets them
// share a table.
template <class Script>
BotAIMissionBase& Add(Object& object) {
    return object.Add<Script>();
}

// Position decides the mission: the first entry serves key 1, so reordering reassigns opponents.
constexpr BotAIMissionBase& (*kScripts[])(Object&) = {
    Add<BotAIMission01>, Add<BotAIMission02>, Add<BotAIMission03>, Add<BotAIMission04>, Add<BotAIMission05>,
    Add<BotAIMission06>, Add<BotAIMission07>, Add<BotAIMission08>, Add<BotAIMission09>, Add<BotAIMission10>,
    Add<BotAIMission11>, Add<BotAIMission12>, Add<BotAIMission13>, Add<BotAIMission14>, Add<BotAIMission15>,
};

}  // namespace

Ref<BotAIMissionBase> AddMissionBot(Object& object, int nMissionKey) {
    if (nMissionKey < 1 || nMissionKey > kMissionCount) return nullptr;
    // The scripts repeat every fifteen keys: 1, 16 and 31 all give index 0, and 45 gives 14. The
    // range check above keeps zero and negative keys out of this remainder.
    return kScripts[(nMissionKey - 1) % std::size(kScripts)](object);
}

}  // namespace wl
