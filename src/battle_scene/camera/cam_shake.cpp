/*
 * Shakes the camera for a short time with random jolts along its own right or up axis. Act resets
 * the clock and starts the routine, OnFrame advances the clock, and CoShake watches it.
 */
#include "battle_scene/camera/cam_shake.h"

#include "engine/world/clock.h"
#include "engine/world/random.h"

namespace wl {

void CamShake::Initialize() { m_vPos = Obj().Position(); }

void CamShake::Act() {
    m_bAct = true;
    m_fProcTime = 0;
    StartRoutine(CoShake());
}

void CamShake::OnFrame() {
    if (m_bAct) m_fProcTime += Clock::Delta();
}

// A jolt takes three frames: out, back and hold.
Routine CamShake::CoShake() {
    // The time is tested only between jolts, so a jolt that has begun is taken back before the
    // loop ends.
    while (m_fProcTime < m_fTime) {
        const float fDist = Random::Range(-m_fMoveDist, m_fMoveDist);
        const Vec3 vOffset = (Random::Range(0, 2) == 0 ? kRight : kUp) * fDist;
        m_Trans->SetPosition(m_Trans->Position() + m_Trans->Rotation() * vOffset);
        co_await EndOfFrame();
        m_Trans->SetPosition(m_Trans->Position() - m_Trans->Rotation() * vOffset);
        co_await EndOfFrame();
        co_await EndOfFrame();
    }
    m_bAct = false;
}

}  // namespace wl
