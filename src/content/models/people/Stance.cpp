/*
 * Turns stances, which say where hands and feet are, into joint poses and samples those into
 * clips. Keyed hands Bake a function that blends its keys through Between, and Bake runs the
 * stance of each sample through Solve, which fills one Pose joint by joint. The hips go into the
 * pose before the legs, because SolveLeg reads them back.
 */
#include "content/models/people/Stance.h"

#include <array>
#include <cstring>

namespace sl {
namespace {

using namespace rig;
using Pose = std::array<JointPose, JointCount>;
using Channels = std::array<float, sizeof(Stance) / sizeof(float)>;

constexpr float kKeysPerSecond = 30;
constexpr float kHidden = 0.001f;
constexpr float kBrowTravel = 0.014f;
constexpr float kBrowTilt = 20;

Vec3 Pivot(int joint) {
    return PersonSkeleton().joints[joint].pivot;
}

/// Turns the two bones from `root` so that the limb ends at `target`, with its middle joint pointing towards `pole`.
/// A knee has `bend` 1 and an elbow -1. Returns the turn of both together.
Quat SolveLimb(Pose& pose, int root, Vec3 target, Vec3 pole, float bend) {
    // Bone lengths come from height differences alone, so the three joints must follow one another
    // in the joint order and hang straight down at rest.
    const float upper = Pivot(root).y - Pivot(root + 1).y, lower = Pivot(root + 1).y - Pivot(root + 2).y;
    const Vec3 along = Normalized(target - Pivot(root));
    // Beyond full length the acos below would give NaN, so a target out of reach gets a nearly
    // straight limb that points at it.
    const float span = std::clamp(glm::distance(target, Pivot(root)), 0.08f, upper + lower - 0.0005f);
    const auto opposite = [](float a, float b, float c) { return std::acos((a * a + b * b - c * c) / (2 * a * b)); };

    const Vec3 out = Normalized(pole - along * glm::dot(pole, along));
    const float lift = opposite(upper, span, lower);
    const Vec3 hinge = glm::cross(out, along) * bend;
    // A bone points down its own -Y, hence the minus. The upper bone leaves the straight line by
    // `lift`, towards the pole.
    const Vec3 up = -(along * std::cos(lift) + out * std::sin(lift));
    pose[root].rotation = glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
    pose[root + 1].rotation = glm::angleAxis((kPi - opposite(upper, lower, span)) * bend, kRight);
    return pose[root].rotation * pose[root + 1].rotation;
}

Quat SolveArm(Pose& pose, int arm, Vec3 hand, float side) {
    // The elbow points back while the hand is low, and comes round as it rises.
    const float raised = glm::smoothstep(-0.6f, 0.7f, Normalized(hand - Pivot(arm)).y);
    return SolveLimb(pose, arm, hand, {side * 0.45f, Lerp(-0.5f, -1.f, raised), Lerp(-1.f, 0.3f, raised)}, -1);
}

void SolveLeg(Pose& pose, int thigh, Vec3 foot, Vec3 sole) {
    const Quat toHips = glm::inverse(pose[Hips].rotation);
    // Takes the foot from the ground into the frame of the hips. With the hips 0.1 lower and not
    // turned, the ankle comes out 0.1 higher, so the knee bends and the foot stays put.
    const Vec3 ankle = Pivot(Hips) + toHips * (foot - Pivot(Hips) - pose[Hips].offset);
    const Quat leg = SolveLimb(pose, thigh, ankle, toHips * Euler(0, sole.y, 0) * kForward, 1);
    pose[thigh + 2].rotation = glm::inverse(leg) * toHips * Euler(sole);
}

void Express(Pose& pose, const Expression& face) {
    // Width runs ahead of height: 0.1 gives 0.4 by 0.1, while 0.8 gives 0.92 by 0.8.
    const auto shown = [](float amount) {
        return Vec3(std::max(kHidden, std::min(amount * 4, 0.6f + amount * 0.4f)), std::max(kHidden, amount), 1);
    };
    pose[Smile].scale = shown(face.smile);
    pose[Frown].scale = shown(face.frown);
    pose[Gasp].scale = shown(face.gasp);
    pose[Eyes].scale.y = face.eyesOpen;
    const Vec3 raised = kUp * face.brows * kBrowTravel;
    pose[LeftBrow] = {raised, Euler(0, 0, face.worry * kBrowTilt)};
    pose[RightBrow] = {raised, Euler(0, 0, -face.worry * kBrowTilt)};
}

Pose Solve(const Stance& stance) {
    Pose pose;
    pose[Hips] = {stance.shift, Euler(stance.hips)};
    pose[Chest].rotation = Euler(stance.chest);
    pose[Head].rotation = Euler(stance.head);
    const Quat leftArm = SolveArm(pose, LeftArm, stance.leftHand, -1);
    SolveArm(pose, RightArm, stance.rightHand, 1);
    pose[RightHand].rotation = Euler(stance.rightWrist);
    SolveLeg(pose, LeftThigh, stance.leftFoot, stance.leftSole);
    SolveLeg(pose, RightThigh, stance.rightFoot, stance.rightSole);
    // Undoes the turns of hips, chest and left arm, so that the bag's angles count from upright.
    pose[Bag].rotation = glm::inverse(pose[Hips].rotation * pose[Chest].rotation * leftArm) * Euler(stance.bag);
    pose[Cigarette].scale = Vec3(std::max(kHidden, stance.cigarette));
    Express(pose, stance.face);
    return pose;
}

/// The slope at a key that never overshoots its neighbours.
float Slope(float before, float after) {
    // The harmonic mean: 2 and 6 give 3. A change of sign or a flat side gives 0, which also keeps
    // the divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Stance Between(const std::vector<StanceKey>& keys, float time) {
    int from = 0;
    while (from + 2 < std::ssize(keys) && keys[from + 1].time <= time) ++from;
    Channels values[4];
    float times[4];
    for (int i = 0; i < 4; ++i) {
        // Past either end, the end key stands in for its missing neighbour. The rate there is 0,
        // so the movement starts and ends at rest.
        const StanceKey& key = keys[std::clamp(from + i - 1, 0, int(keys.size()) - 1)];
        std::memcpy(values[i].data(), &key.stance, sizeof(Stance));
        times[i] = key.time;
    }
    const float span = times[2] - times[1], t = InverseLerp(times[1], times[2], time);
    Channels result;
    for (size_t c = 0; c < result.size(); ++c) {
        const auto rate = [&](int i) {
            return (values[i + 1][c] - values[i][c]) / std::max(times[i + 1] - times[i], 1e-4f);
        };
        const float leaving = Slope(rate(0), rate(1)) * span, arriving = Slope(rate(1), rate(2)) * span;
        // A cubic that leaves and arrives at the given slopes. From 0 to 1 at t = 0.25, slopes of
        // 1 give 0.156 + 0.094 = 0.25, a straight line; slopes of 0 leave 0.156, an ease.
        result[c] =
            Lerp(values[1][c], values[2][c], t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
    }
    Stance stance;
    std::memcpy(static_cast<void*>(&stance), result.data(), sizeof(Stance));
    return stance;
}

bool Same(const Keyframe& a, const Keyframe& b) {
    return a.pose.offset == b.pose.offset && a.pose.rotation == b.pose.rotation && a.pose.scale == b.pose.scale;
}

}  // namespace

Vec3 Stance::Reaching(Vec3 point) const {
    // Undoes the hips and then the chest. Set `shift`, `hips` and `chest` first, as the result
    // fits those values alone.
    const Vec3 fromHips = Pivot(Hips) + glm::inverse(Euler(hips)) * (point - shift - Pivot(Hips));
    return Pivot(Chest) + glm::inverse(Euler(chest)) * (fromHips - Pivot(Chest));
}

Clip Bake(float seconds, const std::function<Stance(float)>& stanceAt) {
    Clip clip{.length = seconds};
    clip.tracks.resize(JointCount);
    // Rounds up, so that samples lie at most 1/30 s apart: 0.5 s gives 15 steps and 16 samples.
    // `seconds` must be above 0, as `steps` is a divisor below.
    const int steps = int(std::ceil(seconds * kKeysPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const float progress = float(step) / steps;
        const Pose pose = Solve(stanceAt(progress));
        for (int joint = 0; joint < JointCount; ++joint) {
            // Through a rest the latest key moves along: samples 0 to 3 leave the keys 0, then 0
            // 1, then 0 2, then 0 3.
            auto& keys = clip.tracks[joint];
            const Keyframe key{progress * seconds, pose[joint]};
            // A joint that holds still needs only the two ends of its rest.
            if (keys.size() > 1 && Same(key, keys.back()) && Same(key, keys[keys.size() - 2])) keys.pop_back();
            keys.push_back(key);
        }
    }
    return clip;
}

Clip Keyed(const std::vector<StanceKey>& keys, std::vector<ClipEvent> events) {
    // Needs at least one key, and the keys sorted by time; the last one sets the length of the
    // clip.
    const float seconds = keys.back().time;
    Clip clip = Bake(seconds, [&](float progress) { return Between(keys, progress * seconds); });
    clip.events = std::move(events);
    return clip;
}

Clip Looped(Clip clip, float stride) {
    clip.loops = true;
    clip.stride = stride;
    return clip;
}

}  // namespace sl
