#pragma once

#include <vector>

#include "battle_scene/hand/battle_card.h"
#include "battle_scene/hand/battle_slot.h"

namespace wl {

/// The row of cards. The children of its object are the places of the slots, in order.
class BattleCardDeck : public Component {
public:
    void Initialize(const std::vector<BattleCard>& listCard);
    void Clear();

    /// Tells every slot the resource total and its card's level.
    void RefreshSlot(int nCost, const std::vector<BattleCard>& listCard, bool bResetPosition);
    void ResetSlotPosition();
    void OnCallbackResetPosition() { ResetSlotPosition(); }
    void SetUpgrade(int nIndex, int nLevel);
    void SetSlotCoolTime(int nIndex) {
        if (const Ref<BattleSlot>& slot = m_listSlot.at(nIndex)) slot->StartCoolTime();
    }

    /// A card whose slot is missing, which only events can play, shows no cooldown and keeps none.
    bool IsCooling(int nIndex) const {
        const Ref<BattleSlot>& slot = m_listSlot.at(nIndex);
        return slot && slot->IsCooling();
    }

    /// The card that waits to be placed, if any.
    Ref<BattleSlot> RaisedSlot() const;

    /// By the card's place in the hand; empty where the slot's template was damaged and the card is left out.
    std::vector<Ref<BattleSlot>> m_listSlot;

private:
    Ref<Object> m_Transform;
};

}  // namespace wl
