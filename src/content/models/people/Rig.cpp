/*
 * Builds the shared skeleton once, on first use, from the measurements in the header, with the
 * left side mirrored from the right.
 */
#include "content/models/people/Rig.h"

namespace sl::rig {

const Skeleton& PersonSkeleton() {
    // Rows must follow the order of Joint, as each is found by its number. Positions are measured
    // from the rig's origin, not from the parent: the elbow is given at 1.01, not 0.24 below the
    // shoulder.
    static const Skeleton skeleton{{
        {Skeleton::kNoParent, {0, 0.82f, 0}},
        {Hips, {0, 0.9f, 0}},
        {Chest, {0, 1.37f, 0}},
        {Head, kEyes},
        {Head, OnSide(kBrow, -1)},
        {Head, kBrow},
        {Head, kMouth},
        {Head, kMouth},
        {Head, kMouth},
        {Chest, OnSide(kShoulder, -1)},
        {LeftArm, OnSide(kElbow, -1)},
        {LeftForearm, OnSide(kWrist, -1)},
        {Chest, kShoulder},
        {RightArm, kElbow},
        {RightForearm, kWrist},
        {Hips, OnSide(kHip, -1)},
        {LeftThigh, OnSide(kKnee, -1)},
        {LeftShin, OnSide(kAnkle, -1)},
        {Hips, kHip},
        {RightThigh, kKnee},
        {RightShin, kAnkle},
        {LeftHand, OnSide(kGrip, -1)},
        {RightHand, kGrip},
    }};
    return skeleton;
}

}  // namespace sl::rig
