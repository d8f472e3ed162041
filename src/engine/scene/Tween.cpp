/*
 * Runs timed changes of values, mostly transform poses. Each tween's state lies in a slot owned by
 * the Tweens system, and the Tween handles merely refer to it. Once a frame, in Phase::Tweens, the
 * system lets new tweens end the older ones they replace, advances them all, calls completions and
 * recycles the slots of those that ended. The pose helpers first make a tween without a function
 * and then fill in the pose of the newest state.
 */
#include "engine/scene/Tween.h"

#include <optional>

#include "engine/scene/Scene.h"

namespace sl {

/// A change of a transform's pose, which most tweens are. It is held in place, where a function would allocate.
struct PoseChange {
    // Also the tween's target, so the Running() check before each step keeps this pointer from
    // being used after the transform is gone.
    Transform* transform = nullptr;
    /// The one axis of the vector that changes, or -1 for all of them.
    int axis = -1;
    // Either the vector pair or the turn pair is set; Apply tells them apart by setTurn.
    Vec3 (Transform::*getVector)() const = nullptr;
    void (Transform::*setVector)(Vec3) = nullptr;
    Quat (Transform::*getTurn)() const = nullptr;
    void (Transform::*setTurn)(Quat) = nullptr;
    Vec3 fromVector{}, toVector{};
    Quat fromTurn{}, toTurn{};
    bool begun = false;

    explicit operator bool() const { return transform; }

    /// Takes the start from the transform when first called, as TweenValue does.
    void Apply(float t) {
        Transform& target = *transform;
        if (setTurn) {
            if (!std::exchange(begun, true)) fromTurn = (target.*getTurn)();
            return (target.*setTurn)(t == 1 ? toTurn : Lerp(fromTurn, toTurn, t));
        }
        if (!std::exchange(begun, true)) fromVector = (target.*getVector)();
        if (axis < 0) return (target.*setVector)(t == 1 ? toVector : Lerp(fromVector, toVector, t));
        // Reads the vector afresh and replaces one component, so that tweens of X and Y can run
        // side by side without undoing each other.
        Vec3 position = (target.*getVector)();
        position[axis] = t == 1 ? toVector[axis] : Lerp(fromVector[axis], toVector[axis], t);
        (target.*setVector)(position);
    }
};

struct TweenState final : Object {
    ObjectId target;
    Property property = Property::None;
    float duration = 0;
    float delay = 0;
    // Counts from the first step and includes the delay.
    float elapsed = 0;
    Ease curve = ease::OutQuad;
    bool unscaled = false;
    bool begun = false;
    bool ended = false;
    InPlaceFunction<void(float)> apply;
    PoseChange pose;
    Callback<> completed;

    // A destroyed target ends the tween here, without its completion being called.
    bool Running() const { return !ended && target.Alive(); }
};

namespace {

// Summed float deltas can fall just short of the duration. With a duration of 1, a time of
// 0.999995 counts as the end instead of costing another frame.
constexpr float kTimeSlack = 1e-5f;
constexpr float kOvershoot = 1.70158f;

/// Ended tweens leave their room behind for the next, so that starting one allocates nothing once the game has run.
class Tweens final : public System {
public:
    using Slot = std::unique_ptr<std::optional<TweenState>>;

    /// Oldest first.
    std::vector<Slot> all;

    // The state sits behind a pointer, so references to it hold while a callback starts more
    // tweens and the vector grows. emplace() builds a fresh state, leaving nothing of the slot's
    // last user.
    TweenState& Start() {
        if (spare.empty()) spare.push_back(std::make_unique<std::optional<TweenState>>());
        Slot& slot = all.emplace_back(std::move(spare.back()));
        spare.pop_back();
        return slot->emplace();
    }

    // Looks only at the first `count` tweens. Begin passes its own index, which spares itself and
    // everything newer. A shared bit is enough: a tween of Y (2) ends one of Position (7), while
    // Property::None matches nothing.
    void Kill(ObjectId target, Property property, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            TweenState& tween = **all[i];
            if (tween.target == target && unsigned(tween.property) & unsigned(property)) tween.ended = true;
        }
    }

    void Step(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // Tweens started by callbacks during this step lie beyond `count` and wait for the next
        // frame.
        const size_t count = all.size();
        // A tween that has just been replaced must not get in a last step, and with it its completion.
        for (size_t i = 0; i < count; ++i) {
            // Delayed tweens are left out: they replace others only when Advance finds their delay
            // over.
            if ((*all[i])->delay <= 0) Begin(i);
        }
        for (size_t i = 0; i < count; ++i) Advance(i);
        size_t kept = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            if ((*all[i])->Running()) {
                // Moving survivors down keeps them oldest first, the order on which Kill's index
                // limit rests.
                if (i != kept) all[kept] = std::move(all[i]);
                ++kept;
            } else {
                all[i]->reset();
                spare.push_back(std::move(all[i]));
            }
        }
        all.resize(kept);
    }

private:
    void Begin(size_t index) {
        TweenState& tween = **all[index];
        if (tween.Running() && !std::exchange(tween.begun, true)) Kill(tween.target, tween.property, index);
    }

    void Advance(size_t index) {
        TweenState& tween = **all[index];
        const float delta = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!tween.Running() || delta <= 0) return;
        tween.elapsed += delta;
        // What a frame runs past the delay counts towards the motion: with a delay of 0.5 and 0.52
        // elapsed, the tween is already 0.02 seconds in.
        const float time = tween.elapsed - tween.delay;
        if (time < 0) return;
        Begin(index);
        const bool last = time + kTimeSlack >= tween.duration;
        tween.ended = last;
        // The last step bypasses the curve, so the end is exactly 1. This also keeps a duration of
        // 0 from being divided by, since such a tween is on its last step at once.
        const float progress = last ? 1 : tween.curve(time / tween.duration);
        // A tween made by CallAfter has neither, and only waits for its completion.
        if (tween.pose || tween.apply) {
            Guarded(typeid(Tween), "step", [&] { tween.pose ? tween.pose.Apply(progress) : tween.apply(progress); });
        }
        if (!last) return;
        // Taken out first, so that the action may start a tween in this one's room; and called where it lies.
        const Callback<> completed = std::move(tween.completed);
        completed.CallInPlace("callback");
    }

    std::vector<Slot> spare;
};

/// The state of the tween that was made last.
TweenState& Newest() {
    // Right only straight after a tween is made, before another can start.
    return **Scene::Get<Tweens>().all.back();
}

Tween TweenPose(Transform& target, Property property, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                Vec3 to, float seconds) {
    // With no function given, the pose set on the next line does the work. The start value is not
    // read yet; the first Apply does that, after the delay.
    const Tween tween(target, property, seconds, nullptr);
    Newest().pose = {.transform = &target, .getVector = get, .setVector = set, .toVector = to};
    return tween;
}

Tween TweenPose(Transform& target, Property property, Quat (Transform::*get)() const, void (Transform::*set)(Quat),
                Quat to, float seconds) {
    const Tween tween(target, property, seconds, nullptr);
    Newest().pose = {.transform = &target, .getTurn = get, .setTurn = set, .toTurn = to};
    return tween;
}

Tween TweenAxis(Transform& target, Property axis, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                float to, float seconds) {
    // Whatever is not X or Y becomes index 2, so pass a single axis.
    const int index = axis == Property::X ? 0 : axis == Property::Y ? 1 : 2;
    const Tween tween(target, axis, seconds, nullptr);
    Vec3 toVector{};
    toVector[index] = to;
    Newest().pose = {.transform = &target, .axis = index, .getVector = get, .setVector = set, .toVector = toVector};
    return tween;
}

}  // namespace

namespace ease {

float Linear(float t) {
    return t;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return t * (2 - t);
}
float InOutQuad(float t) {
    // Both halves give 0.5 in the middle; at 0.25 the result is 0.125 and at 0.75 it is 0.875.
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
float OutCubic(float t) {
    return 1 - std::pow(1 - t, 3.f);
}
float OutQuint(float t) {
    return 1 - std::pow(1 - t, 5.f);
}
float InOutSine(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}
float InBack(float t) {
    // Negative until t is about 0.63, so the value first backs away: at 0.5 it is about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
float OutBack(float t) {
    // InBack turned about, so it passes the goal before settling: at 0.5 it is about 1.088.
    return 1 - InBack(1 - t);
}

}  // namespace ease

Tween::Tween(const Object& target, Property property, float seconds, InPlaceFunction<void(float)> apply) {
    state = Scene::Get<Tweens>().Start();
    state->target = target.Id();
    state->property = property;
    state->duration = seconds;
    state->apply = std::move(apply);
}

Tween Tween::SetEase(Ease curve) const {
    // As in the other setters, a handle without a state is left alone, and the returned copy
    // refers to the same tween, for chaining.
    if (state) state->curve = curve;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (state) state->unscaled = unscaled;
    return *this;
}

Tween Tween::OnComplete(Callback<> action) const {
    if (state) state->completed = std::move(action);
    return *this;
}

bool Tween::Running() const {
    return state && state->Running();
}

void Tween::Kill() const {
    // The state stays in its slot until the next Tweens phase clears it; the completion is not
    // called.
    if (state) state->ended = true;
}

void KillTweens(const Object& target, Property property) {
    Tweens& tweens = Scene::Get<Tweens>();
    tweens.Kill(target.Id(), property, tweens.all.size());
}

Tween TweenMove(Transform& target, Vec3 to, float seconds) {
    // The goal is in world space and goes through the parent at each step, so a moving parent does
    // not shift it. Local moves use the same Property bits, and so the two kinds replace each
    // other.
    return TweenPose(target, Property::Position, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenLocalMove(Transform& target, Vec3 to, float seconds) {
    return TweenPose(target, Property::Position, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TweenMove(Transform& target, Property axis, float to, float seconds) {
    return TweenAxis(target, axis, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenLocalMove(Transform& target, Property axis, float to, float seconds) {
    return TweenAxis(target, axis, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TweenRotate(Transform& target, Quat to, float seconds) {
    return TweenPose(target, Property::Rotation, &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

Tween TweenLocalRotate(Transform& target, Quat to, float seconds) {
    return TweenPose(target, Property::Rotation, &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

Tween TweenSpin(Transform& target, Vec3 axis, float degrees, float seconds) {
    // Interpolates the angle, because a quaternion goal for 360 degrees would equal the start and
    // nothing would turn. At t = 0.25 a spin of 720 degrees has covered 180. The start is taken at
    // this call, not after the delay, and `axis` must be of unit length.
    return Tween(target, Property::Rotation, seconds, [=, &target, from = target.LocalRotation()](float t) {
        target.SetLocalRotation(from * glm::angleAxis(glm::radians(degrees * t), axis));
    });
}

Tween TweenScale(Transform& target, Vec3 to, float seconds) {
    return TweenPose(target, Property::Scale, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

}  // namespace sl
