/*
 * Runs the strikes, which wait out a delay, hit once and then linger, and the rolling balls, which
 * the master moves until they have covered their length.
 */
#include "battle/skills/skill_forms.h"

#include "net/client/client_manager.h"

namespace wl {
namespace {

constexpr float kAftermathSeconds = 3;

}  // namespace

void StrikeSkill::Initialize() {
    SkillCard::Initialize();
    ShowLook(Value(1), m_delay + kAftermathSeconds);
}

void StrikeSkill::UpdatePerFrame() {
    SkillCard::UpdatePerFrame();
    if (m_nStep == 1) return LiveFor(kAftermathSeconds);
    if (!Outlasts(m_delay)) return;
    // Restarted so that the three seconds of aftermath count from the impact; a delay of 1 makes
    // the 4 seconds given to `ShowLook`.
    m_fProcTime = 0;
    m_nStep = 1;
    PlayStartSound();
    ClientManager::Instance().ShakeCamera();
    for (const auto& enemy : EnemiesAndTowers(Value(1))) Strike(*enemy);
}

void RollingSkill::Initialize() {
    SkillCard::Initialize();
    m_vFirstPos = Obj().Position();
    FaceEnemy();
    CapsuleCollider& trigger = *Obj().Get<CapsuleCollider>();
    ShowLook(trigger.m_radius, Value(1) / m_fSpeed, Value(1));
    Arm(trigger);
    PlayStartSound();
}

void RollingSkill::UpdatePerFrame() {
    SkillCard::UpdatePerFrame();
    if (!Room::IsMaster()) return;
    MoveForward(m_fSpeed);
    if (Distance(m_vFirstPos, Obj().Position()) > Value(1)) EndRun();
}

}  // namespace wl
