/*
 * Keeps the last streamed pose and eases copies towards it, with KeepPose making the current pose
 * the first target.
 */
#include "battle/entity/synced_behaviour.h"

#include "engine/world/clock.h"

namespace wl {

void SyncedBehaviour::KeepPose() { OnPose(Obj().Position(), Obj().Rotation()); }

void SyncedBehaviour::FollowPose(TurnBlend turn) {
    constexpr float kCatchUpRate = 5;
    if (IsMine()) return;
    // A frame of 0.02 s closes a tenth of the remaining gap.
    const float share = kCatchUpRate * Clock::Delta();
    Obj().SetPosition(Lerp(Obj().Position(), m_vCurPos, share));
    Obj().SetRotation(turn(Obj().Rotation(), m_qCurRot, share));
}

void SyncedBehaviour::OnPose(const Vec3& position, const Quat& rotation) {
    m_vCurPos = position;
    m_qCurRot = rotation;
}

}  // namespace wl
