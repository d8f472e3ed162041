#include "game/world/CameraController.h"

#include "game/core/InputManager.h"
#include "game/core/TimeManager.h"

namespace sl {

// The input is read here too, so that the view never lags the finger by a frame.
void CameraController::LateUpdate() {
    constexpr float kSlowestTurn = 0.1f;
    const InputManager& input = *InputManager::instance;
    if (TimeManager::instance->pause || input.disableInput) return;

    const Vec2 look(input.look.y * kTurnRate, input.look.x * -kTurnRate);
    if (glm::length(look) >= kSlowestTurn && !LockCameraPosition) {
        targetYaw += look.x * Time::Delta();
        targetPitch += look.y * Time::Delta();
    }
    Face(targetYaw, targetPitch);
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
