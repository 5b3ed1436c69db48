#pragma once

#include <string>

#include "core/common/enums.h"

namespace wl {

/// One card of a hand, the player's or a bot's.
struct BattleCard {
    /// Leaves `nKey` at 0 when the card table has no such row.
    explicit BattleCard(int nTblKey);

    int nKey = 0;
    int nCost = 0;
    int nUpgradeCost = 0;  ///< The same at every level.
    int nLevel = 0;        ///< Within the match.
    int nMaxLevel = 0;
    float fCoolTime = 0;
    std::string strIcon;
    UnitAttackType eAtkType = UnitAttackType::END;
    EDeckCardType eCardType = EDeckCardType::End;
};

}  // namespace wl
