/*
 * Fills a card's preview by its key, taking the name from the table row and the frame, icon, cost
 * and attack type from a card built with the same key.
 */
#include "battle_scene/hand/deck_preview_slot.h"

#include "battle_scene/hand/battle_card.h"
#include "battle_scene/hand/cost_sprite.h"
#include "core/common/com_util.h"
#include "core/tables/table_card_deck.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace wl {

void DeckPreviewSlot::Initialize(int nKey) {
    const auto row = TORVA::TBL::table_card_deck::Data::GetItem(nKey);
    // Returns before any widget is touched, so a reused slot keeps showing its former card.
    if (!row) return;
    const BattleCard cCard(nKey);
    m_sprFrame->SetSprite(cCard.eCardType == EDeckCardType::Minion ? "Card_Frame_minion" : "Card_Frame");
    m_sprIcon->SetSprite(cCard.strIcon);
    m_sprCost->SetSprite(CostSprite(cCard.nCost));
    m_sprAtkType->SetSprite(EnumName(cCard.eAtkType));
    m_lbName->SetText(ComUtil::GetString(row->_name_key));
}

}  // namespace wl
