#pragma once

#include "battle_scene/hand/battle_slot.h"

namespace wl {

/// A tap sends a minion down each open lane at once.
class BattleSlotMinion : public BattleSlot {
public:
    void OnClickSlot() override;
};

/// A tap shows the area in which the unit may be placed.
class BattleSlotUnit : public BattleSlot {
public:
    void Initialize(int nIndex, const BattleCard& cCard, Callback<> cbPosReset) override;
    void OnClickSlot() override;

    Ref<Sprite> m_sprAtkType;
};

/// A tap lets the skill be aimed anywhere on the ground.
class BattleSlotSkill : public BattleSlot {
public:
    void OnClickSlot() override;
};

}  // namespace wl
