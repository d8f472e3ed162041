/*
 * Moves the object towards its target plus the offset recorded in Awake, once a frame from Update
 * or LateUpdate as updateType says. The world position is kept in current between frames, so a
 * parent's jerk is smoothed out.
 */
#include "game/world/SmoothGraphic.h"

namespace sl {

void SmoothGraphic::Awake() {
    if (!target) target = gameObject->Parent()->transform;
    localPositionOffset = transform->LocalPosition();
}

void SmoothGraphic::OnEnable() {
    // Starting at the goal avoids a glide from wherever it was last disabled.
    current = target->Position() + WorldOffset();
}

void SmoothGraphic::Update() {
    if (updateType == UpdateType::Update) Follow();
}

void SmoothGraphic::LateUpdate() {
    if (updateType == UpdateType::LateUpdate) Follow();
}

void SmoothGraphic::Follow() {
    const float seconds = Time::Delta();
    Vec3 goal = target->Position() + WorldOffset();
    // With the goal at 10 and current at 8, the aim becomes 12.
    if (extrapolatePosition) goal += goal - current;

    if (!enableSmooth) {
        current = target->Position();
        velocity = {};
    } else if (smoothType == SmoothType::Lerp) {
        current = Lerp(current, goal, Clamp01(seconds * lerpSpeed));
    } else {
        // A critically damped spring, solved exactly.
        const float stiffness = 2 / std::max(smoothDampTime, 1e-4f), decay = std::exp(-stiffness * seconds);
        const Vec3 lag = current - goal, drift = (velocity + lag * stiffness) * seconds;
        current = goal + (lag + drift) * decay;
        velocity = (velocity - drift * stiffness) * decay;
    }
    transform->SetPosition(current);
}

}  // namespace sl
