/*
 * Converts lists of game values, and poses, to their wire form and back. Each value's variant is
 * visited and overload resolution picks the `Convert`: points change type, lists go item by item,
 * the rest passes through unchanged. Rotations travel as four 16-bit integers.
 */
#include "engine/room/wire_values.h"

#include <algorithm>
#include <cmath>

namespace wl {
namespace {

constexpr float kRotationScale = 32767;

template <class T>
const T& Convert(const T& value) {
    return value;
}
wire::Point Convert(const Vec3& value) { return {value.x, value.y, value.z}; }
Vec3 Convert(const wire::Point& value) { return {value[0], value[1], value[2]}; }

// Fits only items that convert to a new value, such as points: an item returned by reference would
// ask for a vector of references, which does not compile.
template <class T>
auto Convert(const std::vector<T>& list) {
    std::vector<decltype(Convert(list.front()))> converted;
    for (const T& item : list) converted.push_back(Convert(item));
    return converted;
}

bool IsFiniteValue(const NetValue& value) {
    if (const auto* number = std::get_if<float>(&value.Get())) return std::isfinite(*number);
    if (const auto* point = std::get_if<Vec3>(&value.Get())) return IsFinite(*point);
    // Any other kind of content counts as finite, and so does an empty list.
    const auto* list = std::get_if<std::vector<Vec3>>(&value.Get());
    return !list ||
           std::all_of(list->begin(), list->end(), [](const Vec3& point) { return IsFinite(point); });
}

std::int16_t Quantise(float part) {
    // Clamped first, because a part may come out just over 1: 1.0001 would give 32770, too large
    // for 16 bits. A part of 0.5 becomes 16384.
    return static_cast<std::int16_t>(std::lround(glm::clamp(part, -1.f, 1.f) * kRotationScale));
}

}  // namespace

bool AreFinite(const NetValues& values) { return std::all_of(values.begin(), values.end(), IsFiniteValue); }

std::vector<wire::Value> ToWire(const NetValues& values) {
    std::vector<wire::Value> converted;
    const auto append = [&](const auto& content) { converted.emplace_back(Convert(content)); };
    for (const NetValue& value : values) std::visit(append, value.Get());
    return converted;
}

NetValues FromWire(const std::vector<wire::Value>& values) {
    NetValues converted;
    const auto append = [&](const auto& content) { converted.emplace_back(Convert(content)); };
    for (const wire::Value& value : values) std::visit(append, value);
    return converted;
}

wire::Pose ToWire(const Vec3& position, const Quat& rotation) {
    return {Convert(position),
            {Quantise(rotation.x), Quantise(rotation.y), Quantise(rotation.z), Quantise(rotation.w)}};
}

Vec3 PositionOf(const wire::Pose& pose) { return Convert(pose.position); }

Quat RotationOf(const wire::Pose& pose) {
    const auto& [x, y, z, w] = pose.rotation;
    // Normalising removes the scale along with the rounding error, so nothing divides by
    // `kRotationScale`.
    return glm::normalize(Quat(w, x, y, z));
}

}  // namespace wl
