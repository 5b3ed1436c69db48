#pragma once

#include "battle/fields/battle_object.h"
#include "engine/physics/collider.h"

namespace wl {

/// Base of the trigger areas that an entity lays down. One whose owner is unknown or gone removes itself.
class OwnedArea : public BattleObject, public ContactListener {
public:
    Ref<SphereCollider> m_Collider;

protected:
    /// Finds the owner among its side and arms the trigger.
    void Begin(int nOwnerViewID, float radius);
    /// Counts a frame off the time left. False, once the master has been asked to remove it, at the end.
    bool CountDown(float& fTimeLeft);
    /// An entity has entered; called on the master.
    virtual void Affect(EntityController& entity) = 0;

    Ref<EntityController> m_Owner;

private:
    void OnTriggerEnter(Collider& other) final;
};

}  // namespace wl
