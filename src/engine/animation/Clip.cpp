/*
 * Finds a joint's pose at a given time by blending the two keyframes around it, with the first and
 * last keys held outside their range.
 */
#include "engine/animation/Clip.h"

namespace sl {

JointPose Blend(const JointPose& from, const JointPose& to, float t) {
    // As good as a spherical blend to the eye, at a fraction of the cost.
    const float shortWay = glm::dot(from.rotation, to.rotation) < 0 ? -t : t;
    return {Lerp(from.offset, to.offset, t), glm::normalize(from.rotation * (1 - t) + to.rotation * shortWay),
            Lerp(from.scale, to.scale, t)};
}

JointPose Clip::Sample(int joint, float time) const {
    if (joint >= std::ssize(tracks) || tracks[joint].empty()) return {};
    const auto& keys = tracks[joint];
    // The first key strictly later than `time`. The two keys used below therefore never share a
    // time, and InverseLerp has a real span to divide by: keys at 1 and 3 give 0.5 at time 2.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->pose;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.pose;
    const float t = InverseLerp(last.time, next->time, time);
    return Blend(last.pose, next->pose, next->ease ? next->ease(t) : t);
}

}  // namespace sl
