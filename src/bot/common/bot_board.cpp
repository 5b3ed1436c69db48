/*
 * Answers a bot's questions about the field by filtering the entity manager's lists afresh on each
 * call, so no result is kept between scans. A query fetches one side's entities, drops towers and,
 * where asked, summoners, and then keeps one half of the field. The crowd and tower queries boil
 * this down to a single enumerator for the bot's decisions.
 */
#include "bot/common/bot_board.h"

#include "battle/entity/entity_controller.h"
#include "bot/common/placement_spots.h"

namespace wl {
namespace {

using enum AI_PLACE_UNIT_COUNT_CONDITION;
using enum AI_TOWER_CONDITION;

// Null entries go too, so callers may dereference whatever is left.
EntityList UnitsOf(ETeam eTeam, bool bWithSummoner) {
    EntityList units = EntityManager::Instance().GetControllerList(eTeam);
    std::erase_if(units, [&](const EntityController* entity) {
        return !entity || entity->EntityType == EEntityType::Tower ||
               (entity->EntityType == EEntityType::Summoner && !bWithSummoner);
    });
    return units;
}

}  // namespace

EntityList BotBoard::UnitsIn(ETeam eTeam, bool bOwnHalf, bool bWithSummoner) const {
    // For a Red bot asking about its own half this is true == false, so the units outside Blue's
    // half stay, those at z = 0 included.
    const bool bBlueHalf = bOwnHalf == (m_eTeam == ETeam::Blue);
    EntityList units = UnitsOf(eTeam, bWithSummoner);
    std::erase_if(units,
                  [&](const EntityController* unit) { return IsBlue(unit->GetPosition()) != bBlueHalf; });
    return units;
}

// The bot's own summoner counts here whatever the setting; the next three follow the setting.
EntityList BotBoard::GetIUnitsIPlace() const { return UnitsIn(m_eTeam, true, true); }
EntityList BotBoard::GetIUnitsYPlace() const { return UnitsIn(m_eTeam, false, CountsSummoners()); }
EntityList BotBoard::GetYUnitsIPlace() const { return UnitsIn(OpponentOf(m_eTeam), true, CountsSummoners()); }
EntityList BotBoard::GetYUnitsYPlace() const {
    return UnitsIn(OpponentOf(m_eTeam), false, CountsSummoners());
}

int BotBoard::GetIUnitCount() const { return static_cast<int>(UnitsOf(m_eTeam, CountsSummoners()).size()); }

int BotBoard::GetYUnitCount() { return static_cast<int>(UnitsOf(ETeam::Blue, false).size()); }

AI_PLACE_UNIT_COUNT_CONDITION BotBoard::Crowd(bool bOwnHalf, int nBigCount) const {
    const auto isBig = [&](ETeam eTeam) { return std::ssize(UnitsIn(eTeam, bOwnHalf, true)) >= nBigCount; };
    // A side with exactly nBigCount is already a crowd: at 3, three enemies against two of the
    // bot's give AI_ISMALL_YBIG.
    if (isBig(OpponentOf(m_eTeam))) return isBig(m_eTeam) ? AI_IBIG_YBIG : AI_ISMALL_YBIG;
    return isBig(m_eTeam) ? AI_IBIG_YSMALL : AI_ISMALL_YSMALL;
}

AI_TOWER_CONDITION BotBoard::Towers() const {
    // Spelled out by name because the enum's own order is irregular: AI_TI_BY comes before
    // AI_TI_BI, so a value computed from the two indices would be wrong.
    constexpr AI_TOWER_CONDITION kByTopAndBottom[3][3] = {
        {AI_TN_BN, AI_TN_BI, AI_TN_BY}, {AI_TI_BN, AI_TI_BI, AI_TI_BY}, {AI_TY_BN, AI_TY_BI, AI_TY_BY}};
    const auto holder = [&](ETowerType eType) {
        const ETeam eHolder = EntityManager::Instance().TowerHolder(eType);
        if (eHolder == ETeam::Neutral) return 0;
        return eHolder == m_eTeam ? 1 : 2;
    };
    // With the top tower the bot's and the bottom one the enemy's, this reads [1][2], AI_TI_BY.
    return kByTopAndBottom[holder(ETowerType::Top)][holder(ETowerType::Bot)];
}

bool IsBotCrowded(AI_PLACE_UNIT_COUNT_CONDITION half) {
    return half == AI_IBIG_YSMALL || half == AI_IBIG_YBIG;
}

bool IsEnemyCrowded(AI_PLACE_UNIT_COUNT_CONDITION half) {
    return half == AI_ISMALL_YBIG || half == AI_IBIG_YBIG;
}

// The order of the arguments is the preference: with three in the first and eight in the second, a
// size of 3 still gives the first.
EntityList FirstGroupOf(int nSize, EntityList first, EntityList second) {
    if (std::ssize(first) >= nSize) return first;
    if (std::ssize(second) >= nSize) return second;
    return {};
}

}  // namespace wl
