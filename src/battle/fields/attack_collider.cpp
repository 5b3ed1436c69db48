/*
 * Arms a trigger for a charge and settles what its contacts do. Initialize must come first, as it
 * finds the collider that the other calls switch; the volume then stays off until SetAttackValue
 * has supplied the damage. An accepted contact shows the effect wherever it is noticed, but the
 * master alone deals the damage, ends the owner's skill and disarms the volume.
 */
#include "battle/fields/attack_collider.h"

#include "battle/entity/effects.h"
#include "battle/entity/entity_controller.h"
#include "battle/fields/battle_object.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"

namespace wl {

void AttackCollider::Initialize(EntityController& cOwner, std::string strHitEffect, EEntityType eTargetType) {
    m_Owner = cOwner;
    m_strHitEffect = std::move(strHitEffect);
    m_eTarget = eTargetType;
    m_Collider = Obj().Get<Collider>();
    DisableCollider();
}

void AttackCollider::SetAttackValue(float fAtkVal) {
    m_nAtkValue = Truncate(fAtkVal);
    EnableCollider();
    ComUtil::SetWeaponLayer(Obj(), m_Owner->TeamType);
}

bool AttackCollider::Accepts(const EntityController& entity) const {
    // Fliers and the dead are passed over whatever kind is wanted, so `End` widens only the type
    // test below.
    if (entity.IsAirborne || entity.IsDead()) return false;
    return m_eTarget == EEntityType::End || entity.EntityType == m_eTarget;
}

void AttackCollider::OnTriggerEnter(Collider& other) {
    const Ref<EntityController> entity = EntityOf(other);
    // Contacts of the same step still arrive after the first has disarmed the volume.
    if (!entity || !m_Collider->IsEnabled() || !Accepts(*entity)) return;
    ShowEffectAt(m_strHitEffect, entity->Obj().FindInTree(ComType::DM_POINT_ROOT));
    if (!Room::IsMaster()) return;
    entity->Hitted(m_Owner->TeamType, m_Owner->UnitType, m_nAtkValue);
    m_Owner->SkillEnd();
    DisableCollider();
}

}  // namespace wl
