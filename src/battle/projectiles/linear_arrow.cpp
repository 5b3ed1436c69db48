/*
 * Flies an arrow straight ahead until it touches a living entity or has passed its reach. The
 * master moves it and handles the contacts.
 */
#include "battle/projectiles/linear_arrow.h"

#include "battle/entity/entity_controller.h"

namespace wl {

bool LinearArrow::Initialize() {
    // The reach is measured from here, so the position must be taken before the first step.
    m_vStartPos = Obj().Position();
    std::string effect;
    return ReadData(m_eTeam, m_eAtkType, m_fDamage, m_nHitEffNum, m_fLimitDist, effect, m_eCondition,
                    m_fProcTime, m_strConditionEffect) &&
           Launch(effect);
}

void LinearArrow::UpdatePerFrame() {
    // The test comes before the step, so the arrow can overshoot by part of one: with a reach of
    // 10 it still moves at 9.95, and stops a frame later.
    if (Distance(m_vStartPos, Obj().Position()) > m_fLimitDist) return StopArrow();
    MoveForward(m_fMoveSpeed);
}

void LinearArrow::OnTriggerEnter(Collider& other) {
    if (Room::IsMaster()) CheckDamage(other.Obj());
}

void LinearArrow::CheckDamage(Object& touched) {
    const Ref<EntityController> entity = touched.Get<EntityController>();
    // Dead entities and objects that are no entity are flown through.
    if (m_bDestroyed || !entity || entity->IsDead()) return;
    Hit(*entity);
    entity->SetCondition(m_eTeam, m_eCondition, m_fProcTime, 0, 0, true, m_strConditionEffect, false);
    StopArrow();
}

}  // namespace wl
