/*
 * Turns a tap on a slot of the hand into an event for the rest of the battle. A minion slot checks
 * cost and cooldown itself and calls the wave at once, while unit and skill slots run the base
 * slot's tap first and then raise the spawn ground event with their own card type.
 */
#include "battle_scene/hand/battle_slot_kinds.h"

#include "base/enum_names.h"
#include "battle_scene/hand/battle_card.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "engine/ui/sprite.h"

namespace wl {

void BattleSlotMinion::OnClickSlot() {
    constexpr int kSpawnCount = 2;
    // Comes before the checks, so even a tap that is turned down resets the position.
    m_CallbackPosReset();
    // A wave has its cooldown like any card: the master would refuse one called sooner.
    if (!IsAffordable() || IsCooling()) return;
    CEventManager::Instance().ExcuteEvent(CEventCallMinion(m_nCallCost, m_nLevel, kSpawnCount));
    PlaySelectSound();
}

void BattleSlotUnit::Initialize(int nIndex, const BattleCard& cCard, Callback<> cbPosReset) {
    BattleSlot::Initialize(nIndex, cCard, std::move(cbPosReset));
    m_sprAtkType->SetSprite("Type_" + EnumName(cCard.eAtkType));
}

void BattleSlotUnit::OnClickSlot() {
    BattleSlot::OnClickSlot();
    CEventManager::Instance().ExcuteEvent(CEventSpawnGround(m_nIndex, true, EDeckCardType::Unit));
}

void BattleSlotSkill::OnClickSlot() {
    BattleSlot::OnClickSlot();
    CEventManager::Instance().ExcuteEvent(CEventSpawnGround(m_nIndex, true, EDeckCardType::Skill));
}

}  // namespace wl
