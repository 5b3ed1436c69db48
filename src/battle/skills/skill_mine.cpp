/*
 * Arms a trap a second after it is laid and lets the master alone decide when it blows, by contact
 * or by time; the look, sound and removal then follow on every client through `SetRpcHitEffect`.
 */
#include "battle/skills/skill_mine.h"

#include "battle/entity/effects.h"
#include "battle/entity/entity_manager.h"
#include "battle/entity/summoner_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/render/mesh_renderer.h"
#include "net/client/client_manager.h"

namespace wl {

void SkillMine::Initialize() {
    SkillCard::Initialize();
    m_Collider = Obj().Get<SphereCollider>();
    // The trigger reaches half as far as the blast: with a first value of 3 it trips at 1.5 and
    // hurts out to 3.
    m_Collider->m_radius = Value(1) / 2;
    PlayStartSound();
    StartRoutine(CoEnable());
}

Routine SkillMine::CoEnable() {
    co_await Seconds(1);
    const Ref<SummonerController> viewer = m_EntityMgr->MyController;
    if (m_Renderer) m_Renderer->SetEnabled(viewer && viewer->TeamType == m_eTeam);
    Arm(*m_Collider);
}

void SkillMine::UpdatePerFrame() {
    SkillCard::UpdatePerFrame();
    // Stays true on each later frame, as the time is not reset; `m_bExplosion` keeps the blast to
    // one.
    if (Outlasts(Value(3))) Explosion();
}

void SkillMine::OnEnemyContact(EntityController& enemy) {
    if (!IsTower(enemy)) Explosion();
}

void SkillMine::Explosion() {
    if (!Room::IsMaster() || m_bExplosion) return;
    m_bExplosion = true;
    for (const auto& enemy : EnemiesAndTowers(Value(1))) Hit(*enemy, Value(2));
    SetHitEffect(Obj().Position());
}

void SkillMine::SetRpcHitEffect(const Vec3& vPos) {
    // Noted on every client, so that a new master does not set it off again.
    m_bExplosion = true;
    if (m_Renderer) m_Renderer->SetEnabled(false);
    ClientManager::Instance().ShakeCamera();
    SoundManager::Instance().MakeSFX_Position(m_TblInfo->_sound_skill_hit, Obj().Position());
    ShowEffect("ef_qel_mine_Ex", vPos);
    StartRoutine(CoRemoveAfter(1));
}

}  // namespace wl
