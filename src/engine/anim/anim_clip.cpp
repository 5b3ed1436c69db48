/*
 * Builds clips by chained calls: a factory sets length and looping, then each call replaces one
 * track of the named part or inserts an event, and returns the same clip.
 */
#include "engine/anim/anim_clip.h"

namespace wl {
namespace {

PartMotion& MotionOf(AnimClip& clip, std::string_view part) {
    for (PartMotion& motion : clip.parts) {
        if (motion.part == part) return motion;
    }
    return clip.parts.emplace_back(PartMotion{.part = std::string(part)});
}

}  // namespace

AnimClip AnimClip::Once(float length) { return {.length = length, .loops = false}; }

AnimClip AnimClip::Loop(float length) { return {.length = length, .loops = true}; }

AnimClip& AnimClip::Move(std::string_view part, Track<Vec3> offsets) {
    MotionOf(*this, part).position = std::move(offsets);
    return *this;
}

AnimClip& AnimClip::Turn(std::string_view part, Track<Vec3> angles) {
    MotionOf(*this, part).rotation = std::move(angles);
    return *this;
}

AnimClip& AnimClip::Scale(std::string_view part, Track<Vec3> factors) {
    MotionOf(*this, part).scale = std::move(factors);
    return *this;
}

AnimClip& AnimClip::Event(float time, std::string text) {
    // The upper bound lies behind events of equal time, so events at one moment are sent in the
    // order in which they were added.
    const auto later = std::ranges::upper_bound(events, time, {}, &AnimEvent::time);
    events.insert(later, {time, std::move(text)});
    return *this;
}

}  // namespace wl
