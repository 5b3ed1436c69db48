/*
 * Flies an object along a curve: enabling builds the path from its present position, each frame
 * places it by the share of time elapsed, and arrival disables it.
 */
#include "engine/anim/path_follower.h"

#include "engine/world/clock.h"
#include "engine/world/object.h"

namespace wl {

PathFollower::PathFollower(PathFollowerDef def) : m_def(std::move(def)) { SetEnabled(false); }

void PathFollower::PlaceAt(const Vec3& position) {
    Obj().SetPosition(position);
    if (m_def.lookAt) Obj().SetRotation(LookRotation(*m_def.lookAt - position));
}

void PathFollower::OnEnable() {
    std::vector<Track<Vec3>::Key> keys{{0, Obj().Position()}};
    for (const Vec3& point : m_def.points) {
        // Keying by straight distance shares out the time: legs of 2 and 6 units take a quarter
        // and three quarters of it.
        keys.push_back({keys.back().time + Distance(keys.back().value, point), point});
    }
    m_path = Track<Vec3>(std::move(keys), Blend::Smooth);
    m_time = 0;
}

void PathFollower::OnFrame() {
    m_time += Clock::Delta();
    // Gives exactly 1 at the end, and for a duration of 0 without dividing.
    const float share = m_time < m_def.seconds ? m_time / m_def.seconds : 1;
    PlaceAt(m_path.At(share * m_path.EndTime()));
    if (share == 1) SetEnabled(false);
}

}  // namespace wl
