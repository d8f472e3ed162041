#pragma once

#include "engine/animation/Clip.h"

/// The one skeleton that all people share. They stand on the origin and face +Z, with their arms hanging straight.
namespace sl::rig {

/// The three joints of a limb follow each other. A mouth, or the cigarette, is hidden by scaling it to nothing.
enum Joint : uint8_t {
    Hips,
    Chest,
    Head,
    Eyes,
    LeftBrow,
    RightBrow,
    Smile,
    Frown,
    Gasp,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    Bag,
    Cigarette,
    JointCount,
};

// The right side; the left one mirrors it.
inline constexpr Vec3 kShoulder{0.205f, 1.25f, 0};
inline constexpr Vec3 kElbow{0.205f, 1.01f, 0};
inline constexpr Vec3 kWrist{0.205f, 0.78f, 0};
inline constexpr Vec3 kGrip{0.205f, 0.70f, 0};
inline constexpr Vec3 kHip{0.09f, 0.78f, 0};
inline constexpr Vec3 kKnee{0.09f, 0.43f, 0};
inline constexpr Vec3 kAnkle{0.09f, 0.08f, 0};
inline constexpr Vec3 kBrow{0.075f, 1.625f, 0.165f};

inline constexpr Vec3 kEyes{0, 1.555f, 0.17f};
inline constexpr Vec3 kMouth{0, 1.452f, 0.16f};
/// How far the sole reaches before and behind the ankle, up to where it rolls.
inline constexpr float kToe = 0.13f;
inline constexpr float kHeel = 0.05f;

/// `side` is -1 for the left and 1 for the right.
constexpr Vec3 OnSide(Vec3 right, float side) {
    return {right.x * side, right.y, right.z};
}

const Skeleton& PersonSkeleton();

}  // namespace sl::rig
