/*
 * Soaks up damage for an entity and reports its end through one callback, whether hits or time
 * used it up.
 */
#include "battle/fields/damage_shield.h"

#include "battle/entity/entity_controller.h"
#include "engine/world/clock.h"

namespace wl {

void DamageShield::Initialize(EntityController* cOwner, int nHP, float fTime, Callback<> OnFinished) {
    m_Owner = cOwner;
    m_OnFinished = std::move(OnFinished);
    m_fDurationTime = fTime;
    m_nHP = nHP;
    m_fCheckTime = 0;
    m_bCheckTime = true;
}

void DamageShield::OnFrame() {
    // One that was replaced in this frame must not end its successor.
    if (!m_bCheckTime || Obj().IsDoomed()) return;
    m_fCheckTime += Clock::Delta();
    if (m_fCheckTime > m_fDurationTime) m_OnFinished();
}

int DamageShield::CheckDamage(int nAtkValue) {
    m_nHP = Minus(m_nHP, nAtkValue);
    // With 30 points left, a hit of 50 leaves -20, so 20 gets through. A hit of exactly 30 also
    // ends the shield but lets nothing through.
    if (m_nHP > 0) return 0;
    m_OnFinished();
    return -m_nHP;
}

}  // namespace wl
