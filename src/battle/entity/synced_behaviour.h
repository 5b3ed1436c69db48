#pragma once

#include "engine/room/net_behaviour.h"

namespace wl {

/// A networked object that its controller moves, and whose copies glide after the streamed pose.
class SyncedBehaviour : public NetBehaviour {
public:
    SyncedBehaviour() { StreamPose(); }

    /// The last streamed pose.
    Vec3 m_vCurPos;
    Quat m_qCurRot;

protected:
    using TurnBlend = Quat (*)(const Quat& from, const Quat& to, float t);

    /// For the set-up: stay here until a pose arrives.
    void KeepPose();
    /// For every frame; nothing on the client that controls the object. `turn` is `Slerp` or `Nlerp`.
    void FollowPose(TurnBlend turn = Slerp);

    void OnPose(const Vec3& position, const Quat& rotation) override;
};

}  // namespace wl
