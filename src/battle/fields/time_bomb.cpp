/*
 * Burns a fuse and then blasts. The routine is timed from the object's data on whichever client
 * runs it, so the swap of models and the sound need no message, while the damage is left to the
 * master.
 */
#include "battle/fields/time_bomb.h"

#include "battle/entity/entity_controller.h"
#include "battle/entity/entity_manager.h"
#include "battle/fields/look.h"

namespace wl {
namespace {

constexpr float kBlastSeconds = 2;

}  // namespace

void TimeBomb::OnStart() {
    if (!ReadData(m_eTeam, m_fTimer, m_fRange, m_fValue, m_strSound) || !CheckSide()) return;
    Look::Show(*m_goModel, "TurtleBomb", {.team = m_eTeam, .radius = m_fRange, .seconds = m_fTimer});
    // Made ahead of time: it stays hidden with its inactive parent until CoBurn switches that on.
    Look::Show(*m_goExplotion, "TurtleBlast",
               {.team = m_eTeam, .radius = m_fRange, .seconds = kBlastSeconds});
    StartRoutine(CoBurn());
}

Routine TimeBomb::CoBurn() {
    co_await Seconds(m_fTimer);
    m_goModel->SetActive(false);
    m_goExplotion->SetActive(true);
    PlaySound(m_strSound);
    // The search is made now, so an enemy that left the radius while the fuse burnt is not hit.
    if (Room::IsMaster()) HitEnemies();
    // The object outlives the fuse by the blast's time: a fuse of 3 seconds gives it 5 in all.
    StartRoutine(CoRemoveAfter(kBlastSeconds));
}

void TimeBomb::HitEnemies() {
    for (const auto& enemy : EntityManager::Instance().FindSplashRange(Obj().Position(), m_eTeam, m_fRange)) {
        enemy->Hitted(m_eTeam, UnitAttackType::All, Truncate(m_fValue));
    }
}

}  // namespace wl
