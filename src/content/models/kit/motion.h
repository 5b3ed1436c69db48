#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_clip.h"

namespace wl {

/// Movements of a rig's parts that add up, and become a clip once they are given a length. Times run
/// from 0 to 1. Parts that a model lacks are skipped, so one motion fits many bodies.
///
///     (Trot() + Motion().Swing("Tail", {0, 30, 0})).Loop(0.6f)
///
/// Angles are (pitch, yaw, roll). A positive pitch nods a head down and swings a hanging limb back; a
/// positive roll lifts what sticks out or hangs on the right. A name ending in "*" is a pair: the right
/// part moves as given and the left one as its mirror image.
class Motion {
public:
    Motion& Move(std::string_view part, const Track<Vec3>& offsets);
    Motion& Turn(std::string_view part, const Track<Vec3>& angles);
    /// By shares of its size: 0.1 is a tenth larger.
    Motion& Grow(std::string_view part, const Track<Vec3>& shares);

    /// Stays turned throughout.
    Motion& Hold(std::string_view part, const Vec3& angles) { return Turn(part, {{0, angles}}); }
    /// To and fro along a sine, `cycles` times, `phase` of a cycle ahead.
    Motion& Swing(std::string_view part, const Vec3& angles, float phase = 0, int cycles = 1);
    Motion& Sway(std::string_view part, const Vec3& offset, float phase = 0, int cycles = 1);
    Motion& Swell(std::string_view part, const Vec3& shares, float phase = 0, int cycles = 1);
    /// Swings a pair, named without its "*", with the left half a cycle behind the right.
    Motion& Stride(std::string_view pair, const Vec3& angles, float phase = 0);

    Motion& Event(float time, std::string text);

    friend Motion operator+(Motion a, const Motion& b);
    /// The same, larger or smaller.
    friend Motion operator*(Motion motion, float strength);
    /// The same, that many times over within the clip: fast wings under a slow bite.
    Motion Repeated(int times) const;

    AnimClip Once(float seconds) const;
    AnimClip Loop(float seconds) const;

private:
    enum class Channel { Position, Rotation, Scale };
    using Path = std::function<Vec3(float)>;

    struct Strand {
        std::string part;
        Channel channel;
        Path path;
        Vec3 factors{1};
    };

    Motion& Add(std::string_view part, Channel channel, const Path& path);
    Track<Vec3> Sample(std::string_view part, Channel channel, float seconds) const;

    std::vector<Strand> m_strands;
    std::vector<AnimEvent> m_events;
};

}  // namespace wl
