/*
 * Finds the parts that the clips move, once, and writes a pose to each of them on every `Show`.
 * Each pose is worked out afresh from the rest pose, so nothing adds up from frame to frame.
 * During a fade it is mixed with the pose that `BeginFade` recorded.
 */
#include "engine/anim/rig.h"

#include <glm/ext/quaternion_common.hpp>

namespace wl {

Animator::Rig::Rig(Object& root, const AnimatorDef& def) {
    for (std::size_t state = 0; state < def.states.size(); ++state) {
        for (const PartMotion& motion : def.states[state].clip.parts) {
            const Ref<Object> object = root.FindInTree(motion.part, Search::IncludeInactive);
            // The stored pointers lead into the definition, which therefore has to outlive the
            // rig.
            if (object) PartFor(*object, def.states.size()).motionByState[state] = &motion;
        }
    }
}

void Animator::Rig::BeginFade(float seconds) {
    m_fadeLength = seconds;
    m_fadeTime = 0;
    for (Part& part : m_parts) {
        // This is the pose as it stands, even halfway through an earlier fade, so an interrupted
        // fade does not jump.
        if (part.object) part.fadeFrom = PoseOf(*part.object);
    }
}

void Animator::Rig::Show(std::size_t state, float time) {
    for (const Part& part : m_parts) {
        if (!part.object) continue;
        Pose pose = Sample(part.rest, part.motionByState[state], time);
        // A fade of 0 fails this test and is never divided by. At 0.02 of a 0.1 second fade the
        // share is 0.2.
        if (m_fadeTime < m_fadeLength) {
            const float share = m_fadeTime / m_fadeLength;
            pose.position = Lerp(part.fadeFrom.position, pose.position, share);
            pose.rotation = Nlerp(part.fadeFrom.rotation, pose.rotation, share);
            pose.scale = Lerp(part.fadeFrom.scale, pose.scale, share);
        }
        part.object->SetLocalPosition(pose.position);
        part.object->SetLocalRotation(pose.rotation);
        part.object->SetLocalScale(pose.scale);
    }
}

Animator::Rig::Pose Animator::Rig::PoseOf(const Object& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

Animator::Rig::Pose Animator::Rig::Sample(const Pose& rest, const PartMotion* motion, float time) {
    Pose pose = rest;
    if (!motion) return pose;
    pose.position += motion->position.At(time);
    if (!motion->rotation.IsEmpty()) pose.rotation *= Euler(motion->rotation.At(time));
    // An empty track yields 0, which would shrink the part to nothing, so it is skipped.
    if (!motion->scale.IsEmpty()) pose.scale *= motion->scale.At(time);
    return pose;
}

Animator::Rig::Part& Animator::Rig::PartFor(Object& object, std::size_t stateCount) {
    for (Part& part : m_parts) {
        if (part.object == &object) return part;
    }
    const Pose rest = PoseOf(object);
    return m_parts.emplace_back(Part{object, rest, rest, std::vector<const PartMotion*>(stateCount)});
}

}  // namespace wl
