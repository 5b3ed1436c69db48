/*
 * Ties a trigger area to the entity that laid it. Subclasses call Begin once their data is read
 * and CountDown from their frames, and receive contacts through Affect.
 */
#include "battle/fields/owned_area.h"

#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/world/clock.h"

namespace wl {

void OwnedArea::Begin(int nOwnerViewID, float radius) {
    if (!CheckSide()) return;
    const Ref<EntityController> owner = EntityManager::Instance().FindController(nOwnerViewID, m_eTeam);
    // m_Owner stays null here and the trigger unarmed, so the next CountDown removes the area. A
    // Summoner counts as no owner.
    if (!owner || owner->EntityType == EEntityType::Summoner) return;
    m_Owner = owner;
    m_Collider->m_radius = radius;
    Arm(*m_Collider);
}

bool OwnedArea::CountDown(float& fTimeLeft) {
    fTimeLeft -= Clock::Delta();
    if (m_Owner && fTimeLeft > 0) return true;
    // Off the master this does nothing, and CountDown goes on returning false until the object is
    // gone.
    Remove();
    return false;
}

void OwnedArea::OnTriggerEnter(Collider& other) {
    const Ref<EntityController> entity = EntityOf(other);
    if (!entity || !m_Owner) return;
    const std::string& sound = m_Owner->Row()._sound_skill_hit;
    // The sound comes before the master test, so other clients hear it too.
    if (!sound.empty()) SoundManager::Instance().MakeSFX(sound, &entity->Obj());
    if (Room::IsMaster()) Affect(*entity);
}

}  // namespace wl
