#pragma once

#include <string>

#include "core/common/enums.h"
#include "engine/physics/collider.h"

namespace wl {

class EntityController;

/// The hit volume of a charge, a trigger on a child of its owner. Its first hit ends the owner's skill.
class AttackCollider : public Component, public ContactListener {
public:
    /// It only hits entities of that kind; `End` stands for any.
    void Initialize(EntityController& cOwner, std::string strHitEffect, EEntityType eTargetType);
    /// Arms the volume.
    void SetAttackValue(float fAtkVal);
    void EnableCollider() { m_Collider->SetEnabled(true); }
    void DisableCollider() { m_Collider->SetEnabled(false); }

private:
    void OnTriggerEnter(Collider& other) override;
    bool Accepts(const EntityController& entity) const;

    Ref<EntityController> m_Owner;
    Ref<Collider> m_Collider;
    int m_nAtkValue = 0;
    std::string m_strHitEffect;
    EEntityType m_eTarget = EEntityType::End;
};

}  // namespace wl
