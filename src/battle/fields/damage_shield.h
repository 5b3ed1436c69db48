#pragma once

#include "engine/world/callback.h"
#include "engine/world/component.h"

namespace wl {

class EntityController;

/// Part of the shield's effect: takes an entity's damage until it breaks or its time is over.
class DamageShield : public Component {
public:
    void Initialize(EntityController* cOwner, int nHP, float fTime, Callback<> OnFinished);
    /// Returns the part of the hit that gets through.
    int CheckDamage(int nAtkValue);

    int m_nHP = 0;
    float m_fCheckTime = 0;
    Ref<EntityController> m_Owner;
    float m_fDurationTime = 0;
    bool m_bCheckTime = true;

private:
    void OnFrame() override;

    Callback<> m_OnFinished;
};

}  // namespace wl
