/*
 * Copies the values of one card table row into a card. Without a row the defaults stay, so callers
 * can tell a failed lookup by nKey being 0.
 */
#include "battle_scene/hand/battle_card.h"

#include "core/tables/table_card_deck.h"

namespace wl {

BattleCard::BattleCard(int nTblKey) {
    const auto row = TORVA::TBL::table_card_deck::Data::GetItem(nTblKey);
    if (!row) return;
    nKey = row->_key;
    nCost = row->_cost;
    nUpgradeCost = row->_lvup_cost;
    nMaxLevel = row->_max_lv;
    fCoolTime = row->_spawn_cooltime;
    strIcon = row->_card_icon;
    eAtkType = static_cast<UnitAttackType>(row->_attack_type);
    eCardType = static_cast<EDeckCardType>(row->_type);
}

}  // namespace wl
