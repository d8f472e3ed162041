#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/InPlaceFunction.h"
#include "engine/scene/Transform.h"

namespace sl {

/// Maps progress from 0 to 1 onto how much of the way has been covered.
using Ease = float (*)(float);

namespace ease {
float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float OutCubic(float t);
float OutQuint(float t);
float InOutSine(float t);
float InBack(float t);
float OutBack(float t);
}  // namespace ease

/// What a tween changes on its target. When a tween begins, after its delay, it ends the older ones that share a bit.
enum class Property : uint16_t {
    None = 0,
    X = 1,
    Y = 2,
    Z = 4,
    Position = X | Y | Z,
    Rotation = 8,
    Scale = 16,
    Alpha = 32,
    Color = 64,
    Value = 128,
};

struct TweenState;

/// Refers to a running tween; harmless once that has ended. A tween eases out quadratically on game time unless told
/// otherwise, goes on while its target is inactive, and ends silently when the target is destroyed.
class Tween {
public:
    Tween() = default;
    /// Calls `apply` with the eased progress on every frame after the delay, and with exactly 1 on the last.
    Tween(const Object& target, Property property, float seconds, InPlaceFunction<void(float)> apply);

    Tween SetEase(Ease curve) const;
    Tween Delay(float seconds) const;
    Tween Unscaled(bool unscaled = true) const;
    /// Not called for a tween that was killed or replaced.
    Tween OnComplete(Callback<> action) const;

    bool Running() const;
    void Kill() const;

private:
    Ref<TweenState> state;
};

/// Ends every tween of `target` that changes `property`.
void KillTweens(const Object& target, Property property);

/// Takes a value from what `get` returns when the tween begins to `to`.
template <class T, class Get, class Set>
Tween TweenValue(const Object& target, Property property, Get get, Set set, T to, float seconds) {
    return Tween(target, property, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : Lerp(*from, to, t));
    });
}

Tween TweenMove(Transform& target, Vec3 to, float seconds);
Tween TweenLocalMove(Transform& target, Vec3 to, float seconds);
/// `axis` is Property::X, Y or Z.
Tween TweenMove(Transform& target, Property axis, float to, float seconds);
Tween TweenLocalMove(Transform& target, Property axis, float to, float seconds);
Tween TweenRotate(Transform& target, Quat to, float seconds);
Tween TweenLocalRotate(Transform& target, Quat to, float seconds);
/// Turns by `degrees` about a local axis; a whole turn and more is fine.
Tween TweenSpin(Transform& target, Vec3 axis, float degrees, float seconds);
Tween TweenScale(Transform& target, Vec3 to, float seconds);

/// Runs a function or a method of `owner` after some game time. Unlike a routine, it outlasts deactivation.
template <class Owner, class Fn>
Tween CallAfter(Owner& owner, float seconds, Fn action) {
    return Tween(owner, Property::None, seconds, nullptr).OnComplete({owner, std::move(action)});
}

}  // namespace sl
