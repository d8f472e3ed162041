/*
 * Advances layered clips and turns them into joint poses, events and the movement of attached
 * transforms. Play and OnEnable enlist an animator with AnimationSystem, which advances it once a
 * frame and lets it go when nothing moves any more. Advance moves the layer times, places the
 * followers and only then runs events and the end callback, which may start another clip. Poses
 * are worked out from the layers on demand, so ComputePose changes nothing.
 */
#include "engine/animation/Animator.h"

#include <array>

#include "engine/scene/Scene.h"

namespace sl {
namespace {

constexpr size_t kMaxLayers = 4;
// The limit for ComputePose, whose scratch array has this size; a joint beyond it throws from
// at().
constexpr size_t kMaxJoints = 32;
// A walker who is held up keeps treading, and one who is put somewhere else does not flail.
constexpr float kSlowestPace = 0.25f;
constexpr float kFastestPace = 2;

}  // namespace

/// Advances the animators that are moving.
class AnimationSystem final : public System {
public:
    std::vector<Ref<Animator>> moving;

private:
    void Step(Phase phase) override {
        if (phase != Phase::Animation || Time::Delta() == 0) return;
        // Counts up front and goes by index, because a callback may enlist further animators and
        // make the vector grow. Those are first advanced on the next frame.
        for (size_t i = 0, count = moving.size(); i < count; ++i) {
            if (moving[i] && moving[i]->Live()) moving[i]->Advance(Time::Delta());
        }
        // Clears the enlisted flag of whatever it removes, so that a later Play or OnEnable can
        // enlist it again.
        std::erase_if(moving, [](Ref<Animator> animator) {
            return !animator || !(animator->enlisted = animator->Live() && animator->Moving());
        });
    }
};

void Animator::Play(const Clip& clip, Callback<> onEnd, float fadeSeconds) {
    // Comes before the check for a running loop, so playing that loop again still replaces its
    // callback.
    ended = std::move(onEnd);
    if (clip.loops && Current() == &clip) return;
    // Tells a RunEvents call further up the stack that its clip has been replaced.
    ++playCount;
    finished = false;
    if (fadeSeconds <= 0) layers.clear();
    // The oldest layer gives way. LocalPose takes the new first layer at full strength, whatever
    // its weight.
    if (layers.size() == kMaxLayers) layers.erase(layers.begin());
    layers.reserve(kMaxLayers);
    // A first layer has nothing to fade from and gets full weight. Since a fade of zero or less
    // has emptied the list, Advance never divides by such a fade.
    layers.push_back({&clip, 0, layers.empty() ? 1.f : 0.f, fadeSeconds});
    Enlist();
}

void Animator::JumpToEnd(const Clip& clip) {
    ++playCount;
    ended = {};
    finished = true;
    layers = {{&clip, clip.length, 1, 0}};
    // Without an overlay the animator now counts as at rest and may never be advanced, so the
    // followers have to be placed here.
    MoveFollowers();
}

void Animator::On(std::string eventName, Callback<> action) {
    bindings.push_back({std::move(eventName), std::move(action)});
}

void Animator::Attach(Transform& follower, int joint) {
    followers.push_back({follower, joint, follower.LocalPosition(), follower.LocalRotation(), follower.LocalScale()});
}

void Animator::ComputePose(std::span<Mat4> matrices) const {
    std::array<JointPose, kMaxJoints> placed;
    for (size_t i = 0; i < std::min(matrices.size(), skeleton->joints.size()); ++i) {
        const Skeleton::Joint& joint = skeleton->joints[i];
        // Relies on parents coming before their children: the parent's entry is already filled in.
        // ComputePose needs a skeleton.
        const JointPose& pose = placed.at(i) =
            Place(int(i), joint.parent == Skeleton::kNoParent ? JointPose{} : placed[joint.parent]);
        glm::mat3 basis = glm::mat3_cast(pose.rotation);
        for (int axis = 0; axis < 3; ++axis) basis[axis] *= pose.scale[axis];
        matrices[i] = Mat4(basis);
        // Takes a vertex at the pivot exactly to pose.offset. An unrotated joint with its pivot at
        // height 1 and an offset at height 1.2 gives a shift of 0.2 upwards.
        matrices[i][3] = Vec4(pose.offset - basis * joint.pivot, 1);
    }
}

void Animator::OnEnable() {
    Enlist();
}

void Animator::Enlist() {
    if (enlisted || !Live() || !Moving()) return;
    enlisted = true;
    // Forgets any way covered while at rest, which would otherwise count as one huge step on the
    // first frame.
    lastPosition = transform->Position();
    Scene::Get<AnimationSystem>().moving.push_back(this);
}

bool Animator::Moving() const {
    // A finished clip still counts as moving while more than one layer is left, so that its fade
    // can complete.
    return overlay || layers.size() > 1 || (!layers.empty() && !finished);
}

void Animator::Advance(float seconds) {
    if (overlay) overlayTime = std::fmod(overlayTime + seconds, overlay->length);
    if (layers.empty()) return;
    const Vec3 position = transform->Position();
    const float metres = glm::length(Flat(position - std::exchange(lastPosition, position)));

    const Clip& clip = *Current();
    const float from = layers.back().time;
    // Kept unwrapped, unlike layer.time, so that reaching the end can be seen below.
    const float to = from + Progress(clip, seconds, metres);
    for (ClipLayer& layer : layers) {
        const float time = layer.time + Progress(*layer.clip, seconds, metres);
        layer.time = layer.clip->loops ? std::fmod(time, layer.clip->length) : std::min(time, layer.clip->length);
        // The cap makes the weight exactly 1, which the test for dropping the older layers depends
        // on.
        if (layer.weight < 1) layer.weight = std::min(1.f, layer.weight + seconds / layer.fadeSeconds);
    }
    while (layers.size() > 1 && layers[1].weight == 1) layers.erase(layers.begin());
    MoveFollowers();

    const bool atEnd = to >= clip.length;
    // At the end the range is left open, so that an event at clip.length itself still runs. If an
    // event starts another clip, this returns at once, as `ended` then belongs to the new one.
    if (finished || !RunEvents(clip, from, atEnd ? INFINITY : to) || !atEnd) return;
    // The part after the wrap. For a loop of length 1 going from 0.9 to 1.1, the call above runs
    // the events from 0.9 on, and this one those before 0.1.
    if (clip.loops && !RunEvents(clip, 0, layers.back().time)) return;
    finished = !clip.loops;
    // Emptied before it is called, and after `finished` is set, so that a callback which calls
    // Play does not have its new state overwritten.
    std::exchange(ended, {})();
}

float Animator::Progress(const Clip& clip, float seconds, float metres) const {
    if (clip.stride == 0) return seconds * speed;
    // With a stride of 1.5, a length of 1 and no scaling, 0.03 metres make 0.02 seconds of clip.
    // The result is then held between a quarter and twice the frame's time; `speed` has no say
    // here.
    const float covered = metres / (clip.stride * transform->LossyScale().z) * clip.length;
    return std::clamp(covered, seconds * kSlowestPace, seconds * kFastestPace);
}

bool Animator::RunEvents(const Clip& clip, float from, float to) {
    const uint32_t play = playCount;
    for (const ClipEvent& event : clip.events) {
        // Leaves out `to` itself: an event exactly there runs on the next frame, and so only once.
        if (event.time < from || event.time >= to) continue;
        for (size_t i = 0; i < bindings.size(); ++i) {
            if (bindings[i].name == event.name) bindings[i].action();
            if (playCount != play) return false;
        }
    }
    return true;
}

void Animator::MoveFollowers() const {
    for (const Follower& follower : followers) {
        if (!follower.transform) continue;
        Transform& moved = *follower.transform;
        if (skeleton) {
            const JointPose pose = ModelPose(follower.joint);
            // The follower keeps its rest distance from the pivot and swings around it with the
            // joint. The joint's scale is not passed on.
            const Vec3 fromPivot = follower.restPosition - skeleton->joints[follower.joint].pivot;
            moved.SetLocalPosition(pose.offset + pose.rotation * fromPivot);
            moved.SetLocalRotation(pose.rotation * follower.restRotation);
        } else {
            // Without a skeleton the pose is applied in the follower's own rest frame, scale
            // included.
            const JointPose pose = LocalPose(follower.joint);
            moved.SetLocalPosition(follower.restPosition + pose.offset);
            moved.SetLocalRotation(follower.restRotation * pose.rotation);
            moved.SetLocalScale(follower.restScale * pose.scale);
        }
    }
}

JointPose Animator::LocalPose(int joint) const {
    JointPose pose;
    for (size_t i = 0; i < layers.size(); ++i) {
        const JointPose sample = layers[i].clip->Sample(joint, layers[i].time);
        // Smoothstep softens both ends of the fade: a weight of 0.25 blends in about 0.16 of the
        // layer.
        pose = i == 0 ? sample : Blend(pose, sample, glm::smoothstep(0.f, 1.f, layers[i].weight));
    }
    if (!overlay || joint >= std::ssize(overlay->tracks) || overlay->tracks[joint].empty()) return pose;
    const JointPose extra = overlay->Sample(joint, overlayTime);
    // Adds to the pose rather than replacing it, so an overlay sample at rest changes nothing.
    return {pose.offset + extra.offset, pose.rotation * extra.rotation, pose.scale * extra.scale};
}

JointPose Animator::Place(int joint, const JointPose& parent) const {
    const Skeleton::Joint& rest = skeleton->joints[joint];
    const Vec3 bone = rest.pivot - (rest.parent == Skeleton::kNoParent ? Vec3{} : skeleton->joints[rest.parent].pivot);
    const JointPose local = LocalPose(joint);
    // Returns the joint's own scale without the parent's, so that scaling a joint leaves its
    // children alone.
    return {parent.offset + parent.rotation * (bone + local.offset), parent.rotation * local.rotation, local.scale};
}

JointPose Animator::ModelPose(int joint) const {
    // Walks up to the root for a single joint. ComputePose avoids this by keeping the parents it
    // has already placed.
    return joint == Skeleton::kNoParent ? JointPose{} : Place(joint, ModelPose(skeleton->joints[joint].parent));
}

}  // namespace sl
