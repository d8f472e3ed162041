#include "engine/render/BackPanel.h"

namespace sl {

bool BackPanel::Hides(Vec3 center, float radius, Vec3 eye) const {
    // From nearer, the near plane could cut away the part of the sheet that a line crosses.
    constexpr float kClearance = 0.15f;
    const Mat4& pose = transform->Matrix();
    const Vec3 scale{glm::dot(pose[0], pose[0]), glm::dot(pose[1], pose[1]), glm::dot(pose[2], pose[2])};
    const auto local = [&](Vec3 point) {
        const Vec3 offset = point - Vec3(pose[3]);
        return Vec3(glm::dot(offset, Vec3(pose[0])), glm::dot(offset, Vec3(pose[1])), glm::dot(offset, Vec3(pose[2]))) /
               scale;
    };
    const Vec3 from = local(eye), at = local(center);
    const float behind = depth - from.z;
    if (behind < kClearance) return false;
    const float reach = radius / std::sqrt(std::min({scale.x, scale.y, scale.z}));
    const float nearest = at.z - reach - depth, furthest = at.z + reach - depth;
    if (nearest < 0) return false;

    // A line to a point that far before the sheet crosses it this share of the way along. Where it crosses is linear
    // in the share and in the point, so the box around the ball crosses within the extremes of these corners.
    const float shares[]{behind / (behind + furthest), behind / (behind + nearest)};
    for (int axis = 0; axis < 2; ++axis) {
        for (const float share : shares) {
            for (const float side : {-reach, reach}) {
                const float crossing = from[axis] + share * (at[axis] + side - from[axis]);
                if (crossing < low[axis] || crossing > high[axis]) return false;
            }
        }
    }
    return true;
}

}  // namespace sl
