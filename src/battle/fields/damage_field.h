#pragma once

#include "engine/physics/collider.h"

namespace wl {

class EntityController;

/// A trigger that is on for the first fifth of every second.
class DamageField : public Component {
public:
    void Initialize(EntityController& cOwner);

    Ref<EntityController> m_Owner;
    float m_fFieldSize = 0;  ///< The diameter.
    int m_nAtkValue = 0;

private:
    void OnStart() override { StartRoutine(CoPulse()); }
    Routine CoPulse();

    Ref<SphereCollider> m_Collider;
};

}  // namespace wl
