/*
 * Drives the flight of arrows: a subclass reads its data in Initialize and ends with Launch, after
 * which the master steps the arrow in each frame.
 */
#include "battle/projectiles/projectile.h"

#include "battle/entity/effects.h"
#include "battle/entity/entity_controller.h"

namespace wl {

void Projectile::OnStart() {
    KeepPose();
    Initialize();
}

void Projectile::OnFrame() {
    if (Room::IsMaster()) UpdatePerFrame();
    FollowPose(Nlerp);
}

bool Projectile::Launch(std::string_view effect) {
    // The side must be known to be real before Arm uses it to choose the layer.
    if (!CheckSide(m_eAtkType)) return false;
    AttachEffect(effect, &Obj(), Obj().Rotation());
    Arm(*Obj().Get<Collider>());
    return true;
}

void Projectile::Hit(EntityController& entity) const {
    entity.Hitted(m_eTeam, m_eAtkType, Truncate(m_fDamage), m_nHitEffNum);
}

}  // namespace wl
