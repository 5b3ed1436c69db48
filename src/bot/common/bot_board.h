#pragma once

#include "battle/entity/entity_manager.h"

namespace wl {

// In the names here, I is the bot and Y ("you") the other side.

/// Which side has a crowd in one half of the field.
enum class AI_PLACE_UNIT_COUNT_CONDITION { AI_IBIG_YSMALL, AI_IBIG_YBIG, AI_ISMALL_YBIG, AI_ISMALL_YSMALL };

/// Who holds the top (T) and the bottom (B) lane tower; N is nobody.
enum class AI_TOWER_CONDITION {
    AI_TN_BN,
    AI_TN_BI,
    AI_TN_BY,
    AI_TI_BN,
    AI_TI_BY,
    AI_TI_BI,
    AI_TY_BN,
    AI_TY_BI,
    AI_TY_BY,
};

/// The battlefield as one side's bot sees it. Towers are never counted as units.
class BotBoard {
public:
    /// The summoners float over the centre line, so where they count, they count in Red's half.
    /// The mission bots leave them out of every query but `GetIUnitsIPlace`.
    enum class Summoners { Counted, MostlyLeftOut };

    BotBoard(ETeam eTeam, Summoners summoners) : m_eTeam(eTeam), m_summoners(summoners) {}

    /// A side's units in the bot's own half (IPlace) or in the other (YPlace).
    EntityList GetIUnitsIPlace() const;
    EntityList GetIUnitsYPlace() const;
    EntityList GetYUnitsIPlace() const;
    EntityList GetYUnitsYPlace() const;

    int GetIUnitCount() const;
    /// Blue's minions and units, whichever side the bot plays.
    static int GetYUnitCount();

    /// These always count the summoners.
    AI_PLACE_UNIT_COUNT_CONDITION CrowdInIPlace(int nBigCount) const { return Crowd(true, nBigCount); }
    AI_PLACE_UNIT_COUNT_CONDITION CrowdInYPlace(int nBigCount) const { return Crowd(false, nBigCount); }
    AI_TOWER_CONDITION Towers() const;

private:
    bool CountsSummoners() const { return m_summoners == Summoners::Counted; }
    EntityList UnitsIn(ETeam eTeam, bool bOwnHalf, bool bWithSummoner) const;
    AI_PLACE_UNIT_COUNT_CONDITION Crowd(bool bOwnHalf, int nBigCount) const;

    ETeam m_eTeam;
    Summoners m_summoners;
};

bool IsBotCrowded(AI_PLACE_UNIT_COUNT_CONDITION half);
bool IsEnemyCrowded(AI_PLACE_UNIT_COUNT_CONDITION half);

/// The first of the two groups that has at least that many members; empty when neither has.
EntityList FirstGroupOf(int nSize, EntityList first, EntityList second);

}  // namespace wl
