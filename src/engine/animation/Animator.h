#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace sl {

/// Plays clips, on game time. Events, end callbacks and attached transforms advance every frame, so the rules never
/// depend on the view; the whole pose is only worked out for whoever asks. One that has come to rest costs nothing.
class Animator final : public Component {
public:
    static constexpr float kDefaultFade = 0.25f;

    /// Null makes each joint the hinge of the transform attached to it, which suits a lid or a few flaps.
    const Skeleton* skeleton = nullptr;
    /// Loops on top of whatever plays, as blinking does.
    const Clip* overlay = nullptr;
    /// Seconds into the overlay; set it to keep a crowd out of step.
    float overlayTime = 0;
    float speed = 1;

    /// Cross-fades to the start of `clip`, dropping the events still to come and the callback of the one before.
    /// A loop that is already playing goes on undisturbed. `onEnd` runs once; a clip that does not loop then holds its
    /// last pose.
    void Play(const Clip& clip, Callback<> onEnd = {}, float fadeSeconds = kDefaultFade);
    /// Shows the last pose of `clip` at once, with no events.
    void JumpToEnd(const Clip& clip);
    /// The clip last started, or null.
    const Clip* Current() const { return layers.empty() ? nullptr : layers.back().clip; }

    /// Runs `action` whenever a clip passes an event of that name.
    void On(std::string eventName, Callback<> action);
    /// Has `joint` carry `follower` on from its present local pose. With a skeleton, it is a child of this object.
    void Attach(Transform& follower, int joint);

    /// For each joint, the matrix that takes its vertices from the rest pose to the present one.
    void ComputePose(std::span<Mat4> matrices) const;

private:
    friend class AnimationSystem;

    struct ClipLayer {
        const Clip* clip;
        float time;
        float weight;
        float fadeSeconds;
    };
    struct Binding {
        std::string name;
        Callback<> action;
    };
    struct Follower {
        Ref<Transform> transform;
        int joint;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
    };

    void OnEnable() override;

    void Enlist();
    bool Moving() const;
    void Advance(float seconds);
    /// How many seconds of `clip` this frame covers.
    float Progress(const Clip& clip, float seconds, float metres) const;
    /// Runs the events in [from, to). False once one of them has started another clip.
    bool RunEvents(const Clip& clip, float from, float to);
    void MoveFollowers() const;
    JointPose LocalPose(int joint) const;
    /// Puts a joint into the model's space, where `offset` is its pivot. `parent` is there already.
    JointPose Place(int joint, const JointPose& parent) const;
    JointPose ModelPose(int joint) const;

    /// Oldest first; each fades in over those before it.
    std::vector<ClipLayer> layers;
    std::vector<Binding> bindings;
    std::vector<Follower> followers;
    Callback<> ended;
    Vec3 lastPosition;
    uint32_t playCount = 0;
    bool finished = false;
    bool enlisted = false;
};

}  // namespace sl
