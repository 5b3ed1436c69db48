/*
 * Sizes a trigger from the field's diameter and pulses it for as long as the routine runs.
 * m_fFieldSize must be set before Initialize, which reads it once.
 */
#include "battle/fields/damage_field.h"

#include "battle/entity/entity_controller.h"

namespace wl {

void DamageField::Initialize(EntityController& cOwner) {
    m_Owner = cOwner;
    m_Collider = Obj().Get<SphereCollider>();
    m_Collider->m_radius = m_fFieldSize / 2;
}

Routine DamageField::CoPulse() {
    while (true) {
        // The loop may run before Initialize has found the collider; until then it only keeps
        // time.
        if (m_Collider) m_Collider->SetEnabled(true);
        co_await Seconds(0.2f);
        if (m_Collider) m_Collider->SetEnabled(false);
        co_await Seconds(0.8f);
    }
}

}  // namespace wl
