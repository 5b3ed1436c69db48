#pragma once

#include <string_view>

#include "battle/entity/battle_types.h"
#include "battle/entity/synced_behaviour.h"

namespace wl {

class Collider;
class EntityController;

/// What projectiles, skills and fields share: a room object that acts for one side, lives briefly and
/// is removed by whoever is master at the time.
class BattleObject : public SyncedBehaviour {
public:
    ETeam m_eTeam = ETeam::Neutral;

protected:
    /// Refuses the object unless its data named a real side and a real kind of attack.
    [[nodiscard]] bool CheckSide(UnitAttackType eAtkType = UnitAttackType::All);

    /// On the master, destroys the object everywhere, once.
    void Remove();
    /// Should the master be lost around that time, its successor does the removing.
    Routine CoRemoveAfter(float seconds);

    /// Puts the object on its side's weapon layer and switches on the trigger, which templates leave off.
    void Arm(Collider& trigger);

    /// One frame of travel the way the object faces.
    void MoveForward(float speed);
    /// Plays on the object, and nothing for an empty name.
    void PlaySound(std::string_view name);

    bool m_bDestroyed = false;
};

/// The entity that a collider belongs to, if any.
Ref<EntityController> EntityOf(const Collider& collider);

/// Heals the units and minions of a side that stand within the radius.
void HealAround(const Vec3& center, ETeam eTeam, float radius, float amount);

/// Draws the entity toward a point by `step` at most.
void Pull(EntityController& entity, const Vec3& center, float step);

}  // namespace wl
