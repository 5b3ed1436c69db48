/*
 * Flies as a homing arrow but spreads its hit over the enemies around the target, then has the
 * explosion shown by message.
 */
#include "battle/projectiles/splash_arrow.h"

#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"
#include "core/common/com_util.h"

namespace wl {

bool SplashArrow::Initialize() {
    std::string point;
    // The explosion effect goes into the base class's field, from which SetRpcHitEffect shows it.
    if (!ReadArrowData(m_fRange, m_strExplosionEffect, point)) return false;
    if (m_Target) m_tfExplosionPoint = ComUtil::FindChildTransform(m_Target->Obj(), point);
    return true;
}

void SplashArrow::CheckDamage() {
    if (m_bDestroyed) return;
    if (!m_Target) return StopArrow();
    const Vec3 center = m_Target->GetPosition();
    for (const auto& enemy : EntityManager::Instance().FindSplashRange(center, m_eTeam, m_fRange))
        Hit(*enemy);
    // There is no StopArrow here because the message's handler stops the arrow. The target's own
    // position stands in when the named point was not found.
    SetHitEffect(m_tfExplosionPoint ? m_tfExplosionPoint->Position() : center);
}

}  // namespace wl
