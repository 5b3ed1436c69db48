#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed with y up; a yaw of 0 faces +z and one of 90 faces +x. Angles are in degrees.
namespace wl {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;   ///< `Quat()` is no rotation.
using Color = glm::vec4;  ///< Red, green, blue and alpha, each 0 to 1.

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr Color Rgb(int red, int green, int blue, float alpha = 1) {
    return {red / 255.f, green / 255.f, blue / 255.f, alpha};
}
/// From 0xRRGGBB.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return Rgb(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255, alpha);
}
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

/// The interpolations limit `t` to the range 0 to 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat Nlerp(const Quat& from, const Quat& to, float t);

inline float Distance(const Vec3& a, const Vec3& b) { return glm::distance(a, b); }

/// At most `step` toward `to`, and exactly `to` once within reach.
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step);

bool IsFinite(const Vec3& value);

Quat AngleAxis(float degrees, const Vec3& axis);
inline Quat YawRotation(float degrees) { return AngleAxis(degrees, kUp); }

/// Roll about z, then pitch about x (positive looks down), then yaw about y.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(const Vec3& angles) { return Euler(angles.x, angles.y, angles.z); }

/// The heading of a direction.
float YawOf(const Vec3& direction);

/// Faces `direction` without roll; no rotation for a zero direction.
Quat LookRotation(const Vec3& direction);

/// Scales, then rotates, then moves.
Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale = Vec3(1));

}  // namespace wl
