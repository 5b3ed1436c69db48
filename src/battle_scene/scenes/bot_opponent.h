#pragma once

#include "net/records/match.h"

namespace wl {

struct CUserInfo;

/// Makes up a bot that suits the player: a name and a country, a level near his and a deck for his league.
ResInGameOtherAccount DrawBotOpponent(const CUserInfo& cPlayer);

}  // namespace wl
