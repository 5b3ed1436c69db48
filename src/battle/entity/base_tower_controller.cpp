/*
 * Runs a side's main building from setup to the end of the match. Hits lower its HP in
 * SetRpcHitted, which cracks it once on the way down and starts CoDie at 0. CoDie marks it dead,
 * plays the fall and then has the master announce the opponent as winner. Effects, gauge and shots
 * are chosen by team.
 */
#include "battle/entity/base_tower_controller.h"

#include "battle/entity/effects.h"
#include "battle/entity/entity_manager.h"
#include "core/common/com_util.h"
#include "core/ui/ui_manager.h"
#include "net/client/client_manager.h"

namespace wl {
namespace {

constexpr int kBaseKey = 5302;
constexpr int kCracked = 1;

}  // namespace

void BaseTowerController::Initialize() { InitBuilding(kBaseKey, m_TeamType); }

// As for any entity, the gauge is made before its point is looked for.
void BaseTowerController::InitHUD() {
    const EUIHUD eHUD = TeamType == ETeam::Red ? EUIHUD::BaseGaugeRed : EUIHUD::BaseGaugeBlue;
    const Ref<Object> gauge = UIManager::Instance().LoadHUD(eHUD);
    if (gauge) AttachGauge(*gauge, ComUtil::FindChildTransform(Obj(), "Hud_Dum"));
}

void BaseTowerController::OnAnimEvent(std::string_view strAnimEvent) {
    // The common handling comes first; the two events below add the team's effects at the fire
    // point.
    EntityController::OnAnimEvent(strAnimEvent);
    const bool bRed = TeamType == ETeam::Red;
    if (strAnimEvent == "event_step1")
        ShowEffectAt(bRed ? "ef_qel_baseex_re" : "ef_qel_baseex_bl", m_tfFirePoint);
    if (strAnimEvent == "event_die")
        ShowEffectAt(bRed ? "ef_qel_basedie_re" : "ef_qel_basedie_bl", m_tfFirePoint);
}

void BaseTowerController::ArrowShot() {
    Shoot("BaseArrow", TeamType == ETeam::Red ? "ef_basetower_fire_red" : "ef_basetower_fire_blue");
}

int BaseTowerController::SetRpcHitted(ETeam /*eTeam*/, UnitAttackType eAtkType, int nAtkValue,
                                      int /*nAtkEff*/, const std::string& /*strHitEff*/) {
    // Returns the damage taken, so a hit on a dead or sheltered base counts as 0.
    if (m_bDie || IsShelteredFrom(eAtkType)) return 0;
    PlaySoundHere(Row()._sound_hit);
    m_nHP = Minus(m_nHP, nAtkValue);

    if (m_nHP <= 0) {
        ExecuteTransition(ETransition::NoHP);
        m_nHP = 0;
        StartRoutine(CoDie());
        // The full value is returned even when it exceeds the HP that was left. A fatal hit leaves
        // here, so it never triggers the crack.
        return nAtkValue;
    }
    // The half is a whole number: with a maximum of 101 it is 50, and the base cracks at 49. The
    // state test keeps this to a single time.
    if (m_nState == 0 && m_nHP < m_nMaxHP / 2) {
        m_nState = kCracked;
        ChangeState(kCracked);
        PlaySoundHere(Row()._sound_death);
    }
    ShowHP();
    return nAtkValue;
}

Routine BaseTowerController::CoDie() {
    // Set before the waits, so that hits arriving during the fall are ignored and cannot start a
    // second death.
    m_bDie = true;
    m_EntityMgr->BaseFallen(TeamType);
    ClientManager::Instance().ShakeCamera();
    BeginDeath();
    co_await Seconds(2);

    // Should the master leave before it has announced the result, its successor does.
    co_await CoUntilMaster();
    const ETeam eWinner = OpponentOf(TeamType);
    m_EntityMgr->GameResult(eWinner, eWinner);
}

}  // namespace wl
