/*
 * Counts time while upgraded and has the master start the heal once the cooldown is over; every
 * client shows it, but only the master heals.
 */
#include "battle/units/elephanttortolse_controller.h"

#include "battle/entity/effects.h"
#include "battle/fields/battle_object.h"
#include "engine/world/clock.h"

namespace wl {

void ElephanttortolseController::AIUpdate() {
    UnitController::AIUpdate();
    if (!IsInitialized || !HasSpecial()) return;
    m_fSkillElapsedTime += Clock::Delta();
    if (IsMaster() && m_fSkillElapsedTime > m_fSkillCoolTime) ActiveSkill();
}

void ElephanttortolseController::ActiveSkill() {
    // Leaves the timer as it is, so a blocked heal is tried again on the next update.
    if (IsUnableAttack()) return;
    m_fSkillElapsedTime = 0;
    CallAll("RpcActiveSkill");
}

void ElephanttortolseController::SetRpcSkillStart() {
    ShowEffect("ef_qel_tutlediehill", GetPosition());
    PlaySoundHere(Row()._sound_skill_start);
    if (IsMaster()) HealAround(GetPosition(), TeamType, Row()._skill_active_1, Row()._skill_active_2);
}

}  // namespace wl
