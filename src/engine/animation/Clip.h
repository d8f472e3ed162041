#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Tween.h"

namespace sl {

/// How far a joint is from its rest. It turns and scales about its own pivot; its children ignore its scale.
struct JointPose {
    Vec3 offset;
    Quat rotation;
    Vec3 scale{1};
};

JointPose Blend(const JointPose& from, const JointPose& to, float t);

/// Joints as the mesh was modelled: unrotated, at pivots in the model's space. A parent comes before its children.
struct Skeleton {
    static constexpr int kNoParent = -1;

    struct Joint {
        int parent = kNoParent;
        Vec3 pivot;
    };
    std::vector<Joint> joints;
};

struct Keyframe {
    float time = 0;
    JointPose pose;
    /// Shapes the way from the key before. Null is linear.
    Ease ease = nullptr;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

/// A movement. It must outlive whoever plays it, so keep it in a function static.
struct Clip {
    /// In seconds.
    float length = 1;
    bool loops = false;
    /// The metres that one loop covers. Such a clip keeps pace with the ground, so that feet do not slide.
    float stride = 0;
    /// The keys of each joint, in time order. A joint without any stays at rest.
    std::vector<std::vector<Keyframe>> tracks;
    /// In time order.
    std::vector<ClipEvent> events;

    JointPose Sample(int joint, float time) const;
};

}  // namespace sl
