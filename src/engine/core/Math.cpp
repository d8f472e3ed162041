/*
 * Turns Euler angles, directions and rotations into one another, and fits an upright box around
 * one that has been moved.
 */
#include "engine/core/Math.h"

namespace sl {

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn: it all goes to yaw.
    const Vec3 radians = level > 1e-4f ? Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y))
                                       : Vec3(pitch, std::atan2(-right.z, right.x), 0);
    // A yaw of -90 becomes 270, and one of 0 becomes 360, which the mod takes back to 0.
    return glm::mod(glm::degrees(radians) + 360.f, 360.f);
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3()) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // The cross product vanishes when `direction` runs along `up`, so +X stands in for it.
    if (right == Vec3()) right = kRight;
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, which the remainder turns into 20.
    return std::remainder(to - from, 360.f);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has infinite corners, whose centre would be NaN.
    if (Empty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    // Absolute values keep the axes from cancelling out: half sizes of 1, turned 45 degrees about
    // Y, reach 1.41 in x and z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

}  // namespace sl
