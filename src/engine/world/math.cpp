/*
 * Builds rotations, headings and matrices on top of glm, turning degrees into the radians it
 * expects. LookRotation relies on YawOf and Euler, and Euler on AngleAxis.
 */
#include "engine/world/math.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace wl {

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Nlerp(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation; the one nearer to the start makes the
    // blend go the short way round.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - Clamp01(t)) + nearer * Clamp01(t));
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step) {
    const float distance = Distance(from, to);
    // The test for 0 prevents a division by zero when the step is negative.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

bool IsFinite(const Vec3& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

float YawOf(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Quat LookRotation(const Vec3& direction) {
    // Negated because a positive pitch looks down: the direction (0, 1, 1) gives -45.
    const float pitch = -glm::degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
    return Euler(pitch, YawOf(direction), 0);
}

Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation makes the scale apply before the turn.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace wl
