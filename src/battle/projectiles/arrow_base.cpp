/*
 * Steers an arrow at a point on its target and settles the hit on the master, either by contact or
 * by reaching that point. Both ways lead to CheckDamage, which subclasses replace to change what a
 * hit does.
 */
#include "battle/projectiles/arrow_base.h"

#include "battle/entity/effects.h"
#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"
#include "core/common/com_type.h"
#include "core/common/com_util.h"
#include "engine/world/clock.h"

namespace wl {

void ArrowBase::AimAt(int nTargetViewID) {
    m_Target = EntityManager::Instance().FindController(nTargetViewID);
    if (m_Target) m_TargetPoint = ComUtil::FindChildTransform(m_Target->Obj(), ComType::DM_POINT_BREAST);
}

void ArrowBase::UpdatePerFrame() {
    // A target that is lost or dies in flight ends the arrow without a hit.
    if (!m_Target || !m_TargetPoint || m_Target->IsDead()) return StopArrow();
    const Vec3 goal = m_TargetPoint->Position();
    const Vec3 next = MoveTowards(Obj().Position(), goal, m_fMoveSpeed * Clock::Delta());
    Obj().SetPosition(next);
    // The exact comparison works because MoveTowards returns the goal itself once it is within a
    // step: with a step of 0.1 and 0.06 to go, next is goal.
    if (next == goal) CheckDamage();
}

void ArrowBase::OnTriggerEnter(Collider& other) {
    // Other entities in the way do not stop the arrow.
    if (Room::IsMaster() && m_Target && &other.Obj() == &m_Target->Obj()) CheckDamage();
}

void ArrowBase::CheckDamage() {
    // Contact and arrival can both come before the object is gone; only the first may hit.
    if (m_bDestroyed) return;
    if (m_Target) Hit(*m_Target);
    StopArrow();
}

void ArrowBase::SetRpcHitEffect(const Vec3& vPos) {
    ShowEffect(m_strExplosionEffect, vPos);
    StopArrow();
}

}  // namespace wl
