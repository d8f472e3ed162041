#include "engine/scene/Tween.h"

#include "engine/scene/Scene.h"

namespace sl {

struct TweenState final : Object {
    ObjectId target;
    Property property = Property::None;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease curve = ease::OutQuad;
    bool unscaled = false;
    bool begun = false;
    bool ended = false;
    std::function<void(float)> apply;
    Callback<> completed;

    bool Running() const { return !ended && target.Alive(); }
};

namespace {

constexpr float kTimeSlack = 1e-5f;
constexpr float kOvershoot = 1.70158f;

class Tweens final : public System {
public:
    /// Oldest first.
    std::vector<std::unique_ptr<TweenState>> all;

    void Kill(ObjectId target, Property property, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (all[i]->target == target && unsigned(all[i]->property) & unsigned(property)) all[i]->ended = true;
        }
    }

    void Step(Phase phase) override {
        if (phase != Phase::Tweens) return;
        const size_t count = all.size();
        // A tween that has just been replaced must not get in a last step, and with it its completion.
        for (size_t i = 0; i < count; ++i) {
            if (all[i]->delay <= 0) Begin(i);
        }
        for (size_t i = 0; i < count; ++i) Advance(i);
        std::erase_if(all, [](const auto& tween) { return !tween->Running(); });
    }

private:
    void Begin(size_t index) {
        TweenState& tween = *all[index];
        if (tween.Running() && !std::exchange(tween.begun, true)) Kill(tween.target, tween.property, index);
    }

    void Advance(size_t index) {
        TweenState& tween = *all[index];
        const float delta = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!tween.Running() || delta <= 0) return;
        tween.elapsed += delta;
        const float time = tween.elapsed - tween.delay;
        if (time < 0) return;
        Begin(index);
        const bool last = time + kTimeSlack >= tween.duration;
        tween.ended = last;
        if (tween.apply) {
            Guarded(typeid(Tween), "step", [&] { tween.apply(last ? 1 : tween.curve(time / tween.duration)); });
        }
        if (last) tween.completed();
    }
};

template <class T>
Tween TweenPose(Transform& target, Property property, T (Transform::*get)() const, void (Transform::*set)(T), T to,
                float seconds) {
    return TweenValue(
        target, property, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); },
        to, seconds);
}

Tween TweenAxis(Transform& target, Property axis, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                float to, float seconds) {
    const int index = axis == Property::X ? 0 : axis == Property::Y ? 1 : 2;
    const auto setAxis = [=, &target](float value) {
        Vec3 position = (target.*get)();
        position[index] = value;
        (target.*set)(position);
    };
    return TweenValue(
        target, axis, [=, &target] { return (target.*get)()[index]; }, setAxis, to, seconds);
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
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
float OutBack(float t) {
    return 1 - InBack(1 - t);
}

}  // namespace ease

Tween::Tween(const Object& target, Property property, float seconds, std::function<void(float)> apply) {
    state = *Scene::Get<Tweens>().all.emplace_back(std::make_unique<TweenState>());
    state->target = target.Id();
    state->property = property;
    state->duration = seconds;
    state->apply = std::move(apply);
}

Tween Tween::SetEase(Ease curve) const {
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
    if (state) state->ended = true;
}

void KillTweens(const Object& target, Property property) {
    Tweens& tweens = Scene::Get<Tweens>();
    tweens.Kill(target.Id(), property, tweens.all.size());
}

Tween TweenMove(Transform& target, Vec3 to, float seconds) {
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
    return Tween(target, Property::Rotation, seconds, [=, &target, from = target.LocalRotation()](float t) {
        target.SetLocalRotation(from * glm::angleAxis(glm::radians(degrees * t), axis));
    });
}

Tween TweenScale(Transform& target, Vec3 to, float seconds) {
    return TweenPose<Vec3>(target, Property::Scale, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

}  // namespace sl
