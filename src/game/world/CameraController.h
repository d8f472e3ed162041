#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace sl {

/// Turns the view as the player drags. Angles are degrees; a positive pitch looks down.
class CameraController final : public Component {
public:
    /// Degrees a second for each unit of the look input.
    static constexpr float kTurnRate = 70;

    Ref<GameObject> cameraTarget;
    float TopClamp = 70;
    float BottomClamp = -30;
    float CameraAngleOverride = 0;
    bool LockCameraPosition = false;
    float targetYaw = 0;
    float targetPitch = 0;

    /// Turns at once, even while the controls are held.
    void Face(float yaw, float pitch);

private:
    void LateUpdate() override;
    /// Leans the eye back from whatever solid it comes near, though the body stands as close as before.
    void KeepEyeClear();
    static float ClampAngle(float angle, float min, float max);

    std::optional<Vec3> restingEye;
};

}  // namespace sl
