#include "engine/physics/Volume.h"

namespace sl {
namespace {

/// Closer than this is touching.
constexpr float kTouch = 1e-4f;

/// From a point to a box about the origin, in the box's own space.
Gap GapToBox(Vec3 point, Vec3 halfExtents) {
    const Vec3 nearest = glm::clamp(point, -halfExtents, halfExtents);
    if (const float distance = glm::distance(point, nearest); distance > 1e-6f) {
        return {distance, (point - nearest) / distance, nearest};
    }
    const Vec3 depth = halfExtents - glm::abs(point);
    const int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.y <= depth.z ? 1 : 2;
    Vec3 normal;
    normal[axis] = point[axis] < 0 ? -1 : 1;
    return {-depth[axis], normal, point + normal * depth[axis]};
}

/// The distance to a box is convex along a line, so its least is where the slope changes sign.
Gap GapToBox(Vec3 from, Vec3 to, Vec3 halfExtents) {
    constexpr int kHalvings = 18;
    const Vec3 along = to - from;
    Gap gap = GapToBox(from, halfExtents);
    if (glm::dot(gap.normal, along) >= 0) return gap;
    gap = GapToBox(to, halfExtents);
    if (glm::dot(gap.normal, along) <= 0) return gap;
    for (int i = 0; i < kHalvings; ++i) {
        const Vec3 middle = (from + to) * 0.5f;
        gap = GapToBox(middle, halfExtents);
        const float slope = glm::dot(gap.normal, along);
        if (slope == 0) break;
        (slope < 0 ? from : to) = middle;
    }
    return gap;
}

bool BoxesOverlap(const Volume& a, const Volume& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 direction) {
        const Vec3 axis = Normalized(direction);
        const float reach =
            glm::dot(glm::abs(axis * axesA), a.halfExtents) + glm::dot(glm::abs(axis * axesB), b.halfExtents);
        return axis != Vec3() && std::abs(glm::dot(b.center - a.center, axis)) > reach - kTouch;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

}  // namespace

Volume Volume::Capsule(Vec3 bottom, float height, float radius) {
    return {bottom + kUp * (height / 2), {}, kUp * std::max(height / 2 - radius, 0.f), radius};
}

Bounds Volume::Extent() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(radius);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfExtents[axis];
    return {center - reach, center + reach};
}

Gap GapBetween(const Volume& round, const Volume& other) {
    const Quat toLocal = glm::conjugate(other.rotation);
    const Vec3 middle = toLocal * (round.center - other.center), half = toLocal * (round.rotation * round.halfExtents);
    const Gap local = GapToBox(middle - half, middle + half, other.halfExtents);
    const Vec3 normal = other.rotation * local.normal;
    return {local.distance - round.radius - other.radius, normal,
            other.center + other.rotation * local.point + normal * other.radius};
}

bool Overlap(const Volume& a, const Volume& b) {
    if (a.IsRound()) return GapBetween(a, b).distance < -kTouch;
    return b.IsRound() ? Overlap(b, a) : BoxesOverlap(a, b);
}

std::optional<Gap> Sweep(Volume round, Vec3 direction, float maxDistance, const Volume& other) {
    constexpr int kMaxAdvances = 16;
    constexpr float kGrazing = 1e-4f;
    const Vec3 start = round.center;
    // Nothing convex reaches past the plane through its nearest point, so it is safe to go as far as that plane.
    float travelled = 0;
    for (int i = 0; i < kMaxAdvances; ++i) {
        round.center = start + direction * travelled;
        const Gap gap = GapBetween(round, other);
        const float closing = -glm::dot(gap.normal, direction);
        if (gap.distance <= kTouch && (i > 0 || closing > kGrazing)) return Gap{travelled, gap.normal, gap.point};
        if (closing <= kGrazing) break;
        // Stopping a hair short keeps the last normal that of the face, and not one from inside.
        travelled += (gap.distance - kTouch / 2) / closing;
        if (travelled > maxDistance) break;
    }
    return std::nullopt;
}

}  // namespace sl
