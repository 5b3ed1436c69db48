#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"

namespace wl {

/// What one part of a model does during a clip, relative to its rest pose. An empty track means rest.
struct PartMotion {
    std::string part;      ///< The name of an object below the animator's; skipped when there is none.
    Track<Vec3> position;  ///< Added to the rest position, in the parent's axes.
    Track<Vec3> rotation;  ///< `Euler` angles about the part's own axes; they may go beyond a full turn.
    Track<Vec3> scale;     ///< Factors of the rest scale.
};

/// When the clip passes `time`, the animator's object is sent the message "OnAnimEvent" with the text.
struct AnimEvent {
    float time;
    std::string text;
};

/// A motion of a model's parts. Times are seconds at speed 1.
///
///     AnimClip::Once(0.6f).Turn("Jaw", {{0, {}}, {0.3f, {40, 0, 0}}, {0.6f, {}}}).Event(0.3f, "atk")
struct AnimClip {
    float length = 1;
    bool loops = true;  ///< Otherwise it holds its last pose.
    std::vector<PartMotion> parts;
    std::vector<AnimEvent> events;  ///< In order of time.

    static AnimClip Once(float length);
    static AnimClip Loop(float length);

    AnimClip& Move(std::string_view part, Track<Vec3> offsets);
    AnimClip& Turn(std::string_view part, Track<Vec3> angles);
    AnimClip& Scale(std::string_view part, Track<Vec3> factors);
    AnimClip& Event(float time, std::string text);
};

}  // namespace wl
