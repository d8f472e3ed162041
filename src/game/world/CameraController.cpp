#include "game/world/CameraController.h"

#include "engine/physics/FirstPersonCharacter.h"
#include "engine/physics/Physics.h"
#include "game/core/InputManager.h"
#include "game/core/TimeManager.h"

namespace sl {

namespace {

/// How far the eye keeps from anything solid, and how far at most it leans back for that.
constexpr float kEyeMargin = 0.45f, kMostLean = 0.3f;

}  // namespace

// The input is read here too, so that the view never lags the finger by a frame.
void CameraController::LateUpdate() {
    constexpr float kSlowestTurn = 0.1f;
    KeepEyeClear();
    const InputManager& input = *InputManager::instance;
    if (TimeManager::instance->pause || input.disableInput) return;

    const Vec2 look(input.look.y * kTurnRate, input.look.x * -kTurnRate);
    if (glm::length(look) >= kSlowestTurn && !LockCameraPosition) {
        targetYaw += look.x * Time::Delta();
        targetPitch += look.y * Time::Delta();
    }
    Face(targetYaw, targetPitch);
}

void CameraController::KeepEyeClear() {
    Transform& eye = *cameraTarget->transform;
    if (!restingEye) restingEye = eye.LocalPosition();
    const Vec3 home = transform->TransformPoint(*restingEye);
    const Ref<FirstPersonCharacter> body = gameObject->Get<FirstPersonCharacter>();
    LayerMask solid = Physics::LayersMeeting(gameObject->GetLayer());
    if (body) solid = ~(~solid | body->yielding);
    const Volume clearance = Volume::Sphere(home, kEyeMargin);
    // Solids that meet or overlap, as the pieces of a wall do, push the eye back once between them, not once each.
    Vec3 most{}, least{};
    for (Collider* collider : Physics::OverlapVolume(clearance, solid, Triggers::Ignore)) {
        if (collider->OnFreeBody() || collider->gameObject->IsUnder(*gameObject)) continue;
        const Gap gap = GapBetween(clearance, collider->WorldVolume());
        if (gap.distance >= 0) continue;
        const Vec3 push = -Flat(gap.normal) * gap.distance;
        most = glm::max(most, push);
        least = glm::min(least, push);
    }
    Vec3 lean = most + least;
    if (glm::length(lean) > kMostLean) lean = Normalized(lean) * kMostLean;
    // Never into something behind.
    if (const float room = glm::length(lean); room > 0) {
        const auto hit = Physics::Raycast(home, lean / room, room + 0.1f, solid, Triggers::Ignore);
        if (hit) lean *= std::max(hit->distance - 0.1f, 0.f) / room;
    }
    eye.SetLocalPosition(transform->InverseTransformPoint(home + lean));
}

void CameraController::Face(float yaw, float pitch) {
    targetYaw = ClampAngle(yaw, -INFINITY, INFINITY);
    targetPitch = ClampAngle(pitch, BottomClamp, TopClamp);
    cameraTarget->transform->SetRotation(Euler(targetPitch + CameraAngleOverride, targetYaw, 0));
}

float CameraController::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

}  // namespace sl
