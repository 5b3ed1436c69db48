/*
 * Collects movements of named parts as functions of a share of the clip, from 0 to 1, and bakes
 * them into keyed tracks once a length in seconds is given. The movement calls go through Add,
 * which stores strands and splits a starred name into a right and a mirrored left one. Loop asks
 * Sample for the tracks of each part, and there strands of the same part and channel are summed.
 */
#include "content/models/kit/motion.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace wl {
namespace {

constexpr float kKeysPerSecond = 40;
constexpr int kFewestKeys = 16;

// Captures the track by copy, because the path is stored in a strand and called after the argument
// is gone.
auto Keyed(const Track<Vec3>& track) {
    return [track](float time) { return track.At(time); };
}

// The phase is added after the time is multiplied, so it counts in cycles: with 2 cycles and phase
// 0.25 the peaks lie at 0 and 0.5. Whole cycles make a loop's end meet its start.
auto Sine(const Vec3& reach, float phase, int cycles) {
    return
        [=](float time) { return reach * std::sin(2 * kPi * (time * static_cast<float>(cycles) + phase)); };
}

}  // namespace

Motion& Motion::Move(std::string_view part, const Track<Vec3>& offsets) {
    return Add(part, Channel::Position, Keyed(offsets));
}

Motion& Motion::Turn(std::string_view part, const Track<Vec3>& angles) {
    return Add(part, Channel::Rotation, Keyed(angles));
}

Motion& Motion::Grow(std::string_view part, const Track<Vec3>& shares) {
    return Add(part, Channel::Scale, Keyed(shares));
}

Motion& Motion::Swing(std::string_view part, const Vec3& angles, float phase, int cycles) {
    return Add(part, Channel::Rotation, Sine(angles, phase, cycles));
}

Motion& Motion::Sway(std::string_view part, const Vec3& offset, float phase, int cycles) {
    return Add(part, Channel::Position, Sine(offset, phase, cycles));
}

Motion& Motion::Swell(std::string_view part, const Vec3& shares, float phase, int cycles) {
    return Add(part, Channel::Scale, Sine(shares, phase, cycles));
}

Motion& Motion::Stride(std::string_view pair, const Vec3& angles, float phase) {
    Swing(std::string(pair) + "R", angles, phase);
    // Half a cycle flips the sine's sign, and the mirror flips yaw and roll once more. When the
    // right limb is at pitch 36 the left is at -36, but a yaw of 22 is 22 on both.
    return Swing(std::string(pair) + "L", angles * Vec3(1, -1, -1), phase + 0.5f);
}

Motion& Motion::Event(float time, std::string text) {
    m_events.push_back({time, std::move(text)});
    return *this;
}

Motion& Motion::Add(std::string_view part, Channel channel, const Path& path) {
    if (!part.ends_with('*')) {
        m_strands.push_back({std::string(part), channel, path});
        return *this;
    }
    const std::string stem(part.substr(0, part.size() - 1));
    Vec3 mirror(1);
    if (channel == Channel::Position) mirror = {-1, 1, 1};
    if (channel == Channel::Rotation) mirror = {1, -1, -1};
    m_strands.push_back({stem + "R", channel, path});
    m_strands.push_back({stem + "L", channel, path, mirror});
    return *this;
}

Motion operator+(Motion a, const Motion& b) {
    a.m_strands.insert(a.m_strands.end(), b.m_strands.begin(), b.m_strands.end());
    a.m_events.insert(a.m_events.end(), b.m_events.begin(), b.m_events.end());
    return a;
}

// Events keep their times.
Motion operator*(Motion motion, float strength) {
    for (Motion::Strand& strand : motion.m_strands) strand.factors *= strength;
    return motion;
}

Motion Motion::Repeated(int times) const {
    const auto count = static_cast<float>(times);
    Motion repeated;
    for (Strand strand : m_strands) {
        // The capture copies the old path before the assignment replaces it. With 2 repeats, time
        // 0.75 becomes 1.5 and so share 0.5.
        strand.path = [path = strand.path, count](float time) { return path(glm::fract(time * count)); };
        repeated.m_strands.push_back(std::move(strand));
    }
    for (int i = 0; i < times; ++i) {
        for (const AnimEvent& event : m_events)
            repeated.Event((static_cast<float>(i) + event.time) / count, event.text);
    }
    return repeated;
}

Track<Vec3> Motion::Sample(std::string_view part, Channel channel, float seconds) const {
    std::vector<Track<Vec3>::Key> keys;
    // One second gives 40 steps and 41 keys; 0.2 seconds would give 8 steps, so 16 are used.
    const int steps = std::max(kFewestKeys, static_cast<int>(seconds * kKeysPerSecond));
    for (const Strand& strand : m_strands) {
        if (strand.part != part || strand.channel != channel) continue;
        // Only the first matching strand fills in the rest value; later ones find the size right
        // and add to the sums. With no match the track stays empty.
        keys.resize(steps + 1, {0, Vec3(channel == Channel::Scale ? 1 : 0)});
        for (int i = 0; i <= steps; ++i) {
            const float share = static_cast<float>(i) / steps;
            keys[i] = {share * seconds, keys[i].value + strand.path(share) * strand.factors};
        }
    }
    return Track<Vec3>::Linear(std::move(keys));
}

AnimClip Motion::Once(float seconds) const {
    AnimClip clip = Loop(seconds);
    clip.loops = false;
    return clip;
}

AnimClip Motion::Loop(float seconds) const {
    AnimClip clip = AnimClip::Loop(seconds);
    // One entry for each part, however many strands it has, since Rig::Posed takes the first entry
    // that bears a joint's name.
    std::set<std::string> parts;
    for (const Strand& strand : m_strands) parts.insert(strand.part);
    for (const std::string& part : parts) {
        clip.parts.push_back({part, Sample(part, Channel::Position, seconds),
                              Sample(part, Channel::Rotation, seconds),
                              Sample(part, Channel::Scale, seconds)});
    }
    for (const AnimEvent& event : m_events) clip.Event(event.time * seconds, event.text);
    return clip;
}

}  // namespace wl
