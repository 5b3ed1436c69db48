/*
 * Builds one slot for each card of the hand and passes costs, levels and upgrades on to them.
 * Slots are found by the card's place in the hand, so m_listSlot must keep the same order and
 * length as the card list. A tapped slot calls back here to have the whole row lowered.
 */
#include "battle_scene/hand/battle_card_deck.h"

#include "core/resources/resource_manager.h"
#include "core/ui/ui_manager.h"

namespace wl {
namespace {

EUIComponent SlotTemplateOf(const BattleCard& cCard) {
    switch (cCard.eCardType) {
        case EDeckCardType::Minion:
            return EUIComponent::BattleSlotMinion;
        case EDeckCardType::Skill:
            return EUIComponent::BattleSlotSkill;
        default:
            return EUIComponent::BattleSlotUnit;
    }
}

}  // namespace

void BattleCardDeck::Initialize(const std::vector<BattleCard>& listCard) {
    Clear();
    m_Transform = Obj();
    for (int i = 0; i < std::ssize(listCard); ++i) {
        // Card i goes under child i, so the object needs at least as many children as there are
        // cards.
        const Ref<BattleSlot> slot = UIManager::Instance().AddComponentTo<BattleSlot>(
            m_Transform->Child(i), SlotTemplateOf(listCard[i]));
        if (slot) slot->Initialize(i, listCard[i], {this, &BattleCardDeck::OnCallbackResetPosition});
        // An empty slot is stored too; leaving it out would shift the index of the cards after it.
        m_listSlot.push_back(slot);
    }
    // The slots start with a total of 0 until the next RefreshSlot brings the real one.
    RefreshSlot(0, listCard, true);
}

void BattleCardDeck::Clear() {
    for (const Ref<BattleSlot>& slot : m_listSlot) {
        if (slot) slot->Obj().Destroy();
    }
    m_listSlot.clear();
}

void BattleCardDeck::RefreshSlot(int nCost, const std::vector<BattleCard>& listCard, bool bResetPosition) {
    for (std::size_t i = 0; i < listCard.size(); ++i) {
        // at() throws if the list holds more cards than Initialize was given.
        if (const Ref<BattleSlot>& slot = m_listSlot.at(i)) slot->SetCost(nCost, listCard[i].nLevel);
    }
    if (bResetPosition) ResetSlotPosition();
}

void BattleCardDeck::ResetSlotPosition() {
    for (const Ref<BattleSlot>& slot : m_listSlot) {
        if (slot) slot->ResetPosition();
    }
}

// The slot compares its stored level with the maximum, so call RefreshSlot with the new level
// first.
void BattleCardDeck::SetUpgrade(int nIndex, int nLevel) {
    const Ref<BattleSlot>& slot = m_listSlot.at(nIndex);
    if (!slot) return;
    slot->SetUpgrade(nLevel);
    ResourceManager::Instance().CreateObject(EResourceLoadType::Effect, "ef_qel_ui_levelup_unit",
                                             slot->Obj().Position());
}

// A tap lowers the whole row before it raises a card, so the first raised slot found is the one
// picked.
Ref<BattleSlot> BattleCardDeck::RaisedSlot() const {
    for (const Ref<BattleSlot>& slot : m_listSlot) {
        if (slot && slot->IsRaised()) return slot;
    }
    return nullptr;
}

}  // namespace wl
