#pragma once

#include "base/team.h"

namespace wl {

enum class ETowerType { Top, Bot, End };
enum class EEntityType { Summoner, Minion, Unit, Tower, End };
/// `Air` is also what makes a unit fly.
enum class UnitAttackType { All, Near, Range, Air, END };
enum class EDeckCardType { Minion, Unit, Skill, End };
enum class ETimeStep { None, OpenMiddle, ResDubble, SuddenDeath, Finished, MAX };
/// Gold and the premium currency; the names are those that analytics reports.
enum class EGoodsType { Coin, Pelto, End };
enum class PriceType { Gold = 1, Gem = 2 };

/// Red for Blue, and Blue for any other.
constexpr ETeam OpponentOf(ETeam eTeam) { return eTeam == ETeam::Blue ? ETeam::Red : ETeam::Blue; }

}  // namespace wl
