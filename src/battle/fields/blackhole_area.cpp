/*
 * Pulls enemies toward the centre in every frame on the master, and stuns those that touch the
 * trigger. The pull searches by range while the stun goes by contact through the base class, both
 * with the same radius.
 */
#include "battle/fields/blackhole_area.h"

#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"
#include "engine/world/clock.h"

namespace wl {

void BlackholeArea::OnStart() {
    int nOwnerViewID = 0;
    if (ReadData(nOwnerViewID, m_eTeam, m_fRange, m_fProcTime, m_nAtkValue)) Begin(nOwnerViewID, m_fRange);
}

void BlackholeArea::OnFrame() {
    // CountDown is false without an owner, which keeps the use of m_Owner below valid.
    if (!Room::IsMaster() || !CountDown(m_fProcTime)) return;
    const Vec3 center = Obj().Position();
    const auto enemies = EntityManager::Instance().FindTargetListInRange(center, m_Owner->TeamType, m_fRange);
    for (const auto& enemy : enemies) Pull(*enemy, center, m_fSuctionPower * Clock::Delta());
}

void BlackholeArea::Affect(EntityController& entity) {
    // m_fProcTime is the time left, not the full time: an entity that enters 2 seconds into an
    // area of 3 is stunned for 1.
    entity.SetCondition(m_Owner->TeamType, ECondition::Stun, m_fProcTime, 0, 0, true, "", false);
}

}  // namespace wl
