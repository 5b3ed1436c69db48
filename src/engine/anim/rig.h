#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/world/object.h"

namespace wl {

/// The parts of one model that its animator's clips move, and the fade between two states.
class Animator::Rig {
public:
    Rig(Object& root, const AnimatorDef& def);

    /// The pose shown now gives way to the following ones over that time.
    void BeginFade(float seconds);
    void AdvanceFade(float seconds) { m_fadeTime += seconds; }
    void Show(std::size_t state, float time);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Part {
        Ref<Object> object;
        Pose rest;
        Pose fadeFrom;
        std::vector<const PartMotion*> motionByState;  // Null where a state leaves the part at rest.
    };

    static Pose PoseOf(const Object& object);
    static Pose Sample(const Pose& rest, const PartMotion* motion, float time);
    Part& PartFor(Object& object, std::size_t stateCount);

    std::vector<Part> m_parts;
    float m_fadeLength = 0;
    float m_fadeTime = 0;
};

}  // namespace wl
