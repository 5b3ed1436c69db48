/*
 * Spends an attack turn on either the ordinary attack or the skill; the skill starts by RPC, but
 * its shots leave only when the animation sends "event1".
 */
#include "battle/units/blue_antelopes_controller.h"

namespace wl {

void BlueAntelopesController::AttackStart() {
    if (IsUnableAttack() || !IsChkAttackTime()) return;
    if (IsSkillReady()) return ActiveSkill();
    BeginAttack();
}

void BlueAntelopesController::ActiveSkill() {
    // The attack timer restarts too, so the skill uses up the turn of an ordinary attack.
    m_fElapsedTime = 0;
    m_fSkillElapsedTime = 0;
    CallAll("RpcActiveSkill");
}

void BlueAntelopesController::OnAnimEvent(std::string_view strAnimEvent) {
    CooldownUnit::OnAnimEvent(strAnimEvent);
    if (strAnimEvent == "event1") SkillShot();
}

void BlueAntelopesController::SkillShot() {
    if (!IsMaster() || !m_tfFirePoint) return;
    const float damage = Stat(EEntityStat::AtkPower) * Row()._skill_active_2;
    const NetValues data = {TeamType,
                            UnitType,
                            damage,
                            0,
                            Row()._skill_active_1,
                            "ef_qel_bbuck_skill_t",
                            ECondition::Stun,
                            Row()._skill_active_3,
                            "ef_qel_bbuck_skill_p"};
    const float heading = YawOf(Obj().Forward());
    // Angles to either side of the unit's heading: facing 90, it fires at 60, 75, 90, 105 and 120.
    for (const float spread : {-30.f, -15.f, 0.f, 15.f, 30.f}) {
        Spawn("LinearArrow", m_tfFirePoint->Position(), data, YawRotation(heading + spread));
    }
}

}  // namespace wl
