#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sl {

// Metres; left-handed: +X right, +Y up, +Z forward. Vectors start at zero, rotations and matrices at identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Degrees, applied Z, then X, then Y. Positive pitch (x) looks down, positive yaw (y) turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
/// The inverse of Euler, with each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
/// The rotation whose forward is `direction`; identity for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);
/// The shortest turn from one angle to another, in [-180, 180].
float DeltaAngle(float from, float to);

/// Zero for a vector too short to have a direction.
template <class V>
V Normalized(V v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V{};
}

inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}
inline Quat Lerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, t);
}
/// Where `value` lies between `from` (0) and `to` (1), clamped.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// An axis-aligned box; empty until a point is added.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace sl
