#include "engine/render/BackPanel.h"

namespace sl {

Vec3 Occluder::Local(Vec3 point) const {
    const Vec3 offset = point - origin;
    return {glm::dot(offset, axes[0]), glm::dot(offset, axes[1]), glm::dot(offset, axes[2])};
}

bool Occluder::Hides(Vec3 center, float radius) const {
    const Vec3 at = Local(center), reach(radius / shrink);
    return Hides(at - reach, at + reach);
}

bool Occluder::Hides(const Bounds& box) const {
    // The box round the box's corners in the board's space, from its middle alone.
    const Vec3 middle = Local(box.Center()), half = box.Size() * 0.5f;
    const Vec3 reach{glm::dot(glm::abs(axes[0]), half), glm::dot(glm::abs(axes[1]), half),
                     glm::dot(glm::abs(axes[2]), half)};
    return Hides(middle - reach, middle + reach);
}

bool Occluder::Hides(Vec3 boxLow, Vec3 boxHigh) const {
    const float nearest = boxLow.z - depth, furthest = boxHigh.z - depth;
    if (nearest < 0) return false;

    // A line to a point that far beyond the face crosses it this share of the way along. Where it crosses is linear
    // in the share and in the point, so the box crosses within the extremes of these corners.
    const float behind = depth - eye.z;
    const float shares[]{behind / (behind + furthest), behind / (behind + nearest)};
    for (int axis = 0; axis < 2; ++axis) {
        for (const float share : shares) {
            for (const float side : {boxLow[axis], boxHigh[axis]}) {
                const float crossing = eye[axis] + share * (side - eye[axis]);
                if (crossing < low[axis] || crossing > high[axis]) return false;
            }
        }
    }
    return true;
}

std::optional<Occluder> BackPanel::From(Vec3 eye) const {
    // From nearer, the near plane could cut away the part of the face that a line crosses.
    constexpr float kClearance = 0.15f;
    const Mat4& pose = transform->Matrix();
    Occluder board;
    board.origin = pose[3];
    float shortest = INFINITY, longest = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float squared = glm::dot(pose[axis], pose[axis]);
        board.axes[axis] = Vec3(pose[axis]) / squared;
        shortest = std::min(shortest, squared);
        longest = std::max(longest, squared);
    }
    board.shrink = std::sqrt(shortest);
    board.low = low;
    board.high = high;
    board.eye = board.Local(eye);
    // In the board's own measure, which a miniature shrinks.
    const float clearance = kClearance / board.shrink;
    float face = rearDepth;
    if (board.eye.z <= rearDepth - clearance) {
        board.depth = rearDepth;
    } else if (board.eye.z >= frontDepth + clearance) {
        // Seen from before, depth is measured the other way.
        board.axes[2] = -board.axes[2];
        board.eye.z = -board.eye.z;
        board.depth = -frontDepth;
        face = frontDepth;
    } else {
        return std::nullopt;
    }
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner == 1 || corner == 2, up = corner >= 2;
        board.face[corner] = pose * Vec4(right ? high.x : low.x, up ? high.y : low.y, face, 1);
    }
    board.middle = pose * Vec4((low + high) / 2.f, (rearDepth + frontDepth) / 2, 1);
    board.distance = glm::distance(board.middle, eye);
    const Vec3 half{(high - low) / 2.f, (frontDepth - rearDepth) / 2};
    board.radius = glm::length(half) * std::sqrt(longest);
    return board;
}

}  // namespace sl
